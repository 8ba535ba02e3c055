#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/designator_register.h"
#include "conversion/netlist_events.h"
#include "conversion/part_pins.h"
#include "platform/text_reader.h"

namespace ferrovane {

// A pin of a component as the nets use it: the text after the first "." of
// a pin token (U1.7 is pin "7" of U1), and the line it is first used on.
struct PinUse {
  std::string pin;
  std::size_t line;
  bool operator==(const PinUse&) const = default;
};

// Which pins each designator uses in the nets of a source, each pin once,
// in the order of first use; pins are told apart exactly, byte by byte.
class PinUsage final : public NetlistListener {
 public:
  void Pin(const PinToken& pin) override;
  // Each pin heard as the scan finds it, with no call through the table.
  void PinLine(std::string_view line, std::size_t number) override;

  // Empty for a designator that no pin names.
  const std::vector<PinUse>& PinsOf(std::string_view designator) const;
  std::size_t designators() const { return pins_.size(); }

 private:
  // The designators by the register the source check keeps them in, and
  // the pins of each by its place there: those seen, to tell a pin new,
  // and their uses in order.
  DesignatorRegister designators_;
  std::vector<PartPins> seen_;
  std::vector<std::vector<PinUse>> pins_;
};

// Reads the whole source once, as the conversion does, for the pins it uses.
PinUsage ReadPinUsage(TextReader& source);

}  // namespace ferrovane
