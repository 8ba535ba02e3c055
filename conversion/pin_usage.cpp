#include "conversion/pin_usage.h"

#include "conversion/pads_reader.h"

namespace ferrovane {

void PinUsage::Pin(const PinToken& pin) {
  const std::size_t dot = pin.dot;
  if (dot == std::string_view::npos) return;
  if (seen_.find(pin.token) != seen_.end()) return;
  seen_.emplace(pin.token);
  const std::string_view designator = pin.token.substr(0, dot);
  auto found = pins_.find(designator);
  if (found == pins_.end())
    found = pins_.emplace(std::string(designator), std::vector<PinUse>{}).first;
  found->second.push_back({std::string(pin.token.substr(dot + 1)), pin.number});
}

const std::vector<PinUse>& PinUsage::PinsOf(std::string_view designator) const {
  static const std::vector<PinUse> none;
  const auto found = pins_.find(designator);
  return found == pins_.end() ? none : found->second;
}

PinUsage ReadPinUsage(TextReader& source) {
  PinUsage usage;
  ReadPadsNetlist(source, {&usage});
  return usage;
}

}  // namespace ferrovane
