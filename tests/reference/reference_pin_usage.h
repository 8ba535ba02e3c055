#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/netlist_events.h"
#include "conversion/pin_usage.h"

namespace ferrovane::test {

// The pins each designator uses, kept the plain way, to check PinUsage
// against: a set of every pin token seen and a map of designators, fed by
// the same reader's events.
class ReferencePinUsage final : public NetlistListener {
 public:
  void Pin(const PinToken& pin) override {
    if (pin.dot == std::string_view::npos || !seen_.emplace(pin.token).second) return;
    pins[std::string(pin.token.substr(0, pin.dot))].push_back(
        {std::string(pin.token.substr(pin.dot + 1)), pin.number});
  }
  std::map<std::string, std::vector<PinUse>> pins;

 private:
  std::set<std::string, std::less<>> seen_;
};

}  // namespace ferrovane::test
