/*
 * Breaks a whole pin line into Pin calls for listeners that do not override PinLine.
 */
#include "conversion/netlist_events.h"

#include "conversion/pads_line.h"

namespace ferrovane {

void NetlistListener::PinLine(std::string_view line, std::size_t number) {
  pads_line::ForEachPinOfLine(line, number, [this](const PinToken& pin) { Pin(pin); });
}

}  // namespace ferrovane
