/*
 * Gathers the distinct pins used under each designator of a netlist, each with the line of its
 * first use, as the PADS reader tells them.
 */
#include "conversion/pin_usage.h"

#include "conversion/pads_line.h"
#include "conversion/pads_reader.h"

namespace ferrovane {

void PinUsage::Pin(const PinToken& pin) {
  const std::size_t dot = pin.dot;
  if (dot == std::string_view::npos) return;
  const std::string_view designator = pin.token.substr(0, dot);
  const std::size_t place = designators_.UseAndFind(designator, pin.token, pin.number);
  // One place indexes both vectors, so they must grow together.
  if (place >= pins_.size()) {
    pins_.resize(place + 1);
    seen_.resize(place + 1);
  }
  // U1.7.2 splits at its first dot into U1 and 7.2; a repeat adds nothing.
  const std::string_view used = pin.token.substr(dot + 1);
  if (seen_[place].Add(used)) pins_[place].push_back({std::string(used), pin.number});
}

void PinUsage::PinLine(std::string_view line, std::size_t number) {
  pads_line::ForEachPinOfLine(line, number, [this](const PinToken& pin) { PinUsage::Pin(pin); });
}

const std::vector<PinUse>& PinUsage::PinsOf(std::string_view designator) const {
  static const std::vector<PinUse> none;
  const std::size_t place = designators_.Find(designator);
  // A place beyond the vector gets the shared empty list, so the reference stays valid.
  return place < pins_.size() ? pins_[place] : none;
}

PinUsage ReadPinUsage(TextReader& source) {
  PinUsage usage;
  ReadPadsNetlist(source, {&usage});
  return usage;
}

}  // namespace ferrovane
