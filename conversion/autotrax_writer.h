#pragma once

#include <string>
#include <string_view>

#include "conversion/convert_netlist.h"
#include "conversion/footprint_chooser.h"
#include "conversion/netlist_events.h"
#include "conversion/pads_line.h"
#include "platform/text_writer.h"

namespace ferrovane {

inline constexpr std::string_view kPromptPrefix = " Choose package for ";

// The footprint name written for a chooser's text: its text up to its first
// space, upper-cased (only a to z change). Library names come padded with
// spaces; typed names may end anywhere.
std::string FootprintName(std::string_view text);

// Writes a Protel Autotrax netlist from a reader's events: a component
// block of eight lines for each component, asking the chooser for its
// footprint first, and a net block for each net, "(" and the net name, a
// line for each pin with "." turned into "-", and ")". The options say
// whether components and nets are written at all.
class AutotraxWriter final : public NetlistListener {
 public:
  AutotraxWriter(TextWriter& target, const ConversionOptions& options, FootprintChooser& chooser)
      : target_(target), options_(options), chooser_(chooser) {}

  // Answers false when the chooser answered nothing: the conversion stops
  // and nothing more is written.
  bool Component(const ComponentLine& component) override;
  void NetOpened(std::string_view name, std::string_view line, std::size_t number) override;
  // Inline, as the conversion hears every pin through it. Autotrax names a
  // pin component "-" pin: U1.7 is written U1-7, and so is every further
  // "."; the reader found the first.
  void Pin(const PinToken& pin) override {
    if (!netOpen_ || pin.repeated) return;
    // A reader's lines can be read past their end, and so its tokens.
    target_.WriteShortLine(pin.token, '.', '-', pin.dot);
  }
  void PinLine(std::string_view line, std::size_t number) override {
    WritePinLine(line, number, [](const PinToken&) {});
  }
  // The pins of a pin line, each told to `hear` (as a PinToken) and then
  // written, as the scan finds it: the checks hear them so, in the same
  // loop as the writing.
  template <class Hear>
  void WritePinLine(std::string_view line, std::size_t number, Hear hear);
  void NetClosed() override;

 private:
  TextWriter& target_;
  const ConversionOptions& options_;
  FootprintChooser& chooser_;
  bool netOpen_ = false;  // a "(" is written and its ")" not yet
  std::string prompt_;
};

template <class Hear>
void AutotraxWriter::WritePinLine(std::string_view line, std::size_t number, Hear hear) {
  const auto each = [&](auto write) {
    pads_line::ForEachPinOfLine(line, number, [&](const PinToken& pin) {
      hear(pin);
      write(pin.token, pin.dot);
    });
  };
  if (!netOpen_) return each([](std::string_view, std::size_t) {});
  // Every token is a line of its own: at most one a blank and a byte, each
  // with a line end, and the last put's room past it.
  char* out = target_.Reserve(2 * line.size() + 2 + TextWriter::kRoomPastLine);
  if (!out) {
    return each([this](std::string_view token, std::size_t dot) {
      target_.WriteShortLine(token, '.', '-', dot);
    });
  }
  each([&out](std::string_view token, std::size_t dot) {
    out = TextWriter::PutLine(out, token, '.', '-', dot);
  });
  target_.Commit(out);
}

}  // namespace ferrovane
