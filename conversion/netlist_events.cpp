#include "conversion/netlist_events.h"

#include "conversion/pads_line.h"
#include "platform/text_reader.h"

namespace ferrovane {

void NetlistListener::PinLine(std::string_view line, std::size_t number) {
  pads_line::ForEachPinTokenAndDot<TextReader::kReadablePastLine>(
      line, [&](std::string_view token, std::size_t dot) {
        Pin({token, dot, line, number, false});
      });
}

}  // namespace ferrovane
