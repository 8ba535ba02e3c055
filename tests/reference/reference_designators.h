#pragma once

#include <string_view>
#include <unordered_set>
#include <vector>

namespace ferrovane::test {

// A dotted pin token taken apart the plain way: what precedes its first
// ".", and the whole token.
struct ReferencePin {
  std::string_view designator;
  std::string_view pin;
  bool operator==(const ReferencePin&) const = default;
};

// For pins that name no declared component, the first token of each
// designator, in the order of the designators' first tokens: what the
// designator register holds when the source check has heard the pins with
// no component declared. Adds those of `pins` whose designator is not in
// `seen` yet. Tokens are split at runs of spaces and tabs; those without a
// "." name no component.
inline void AddReferenceFirstPins(std::vector<ReferencePin>& found,
                                  std::unordered_set<std::string_view>& seen,
                                  std::string_view pins) {
  std::size_t begin = 0;
  for (std::size_t at = 0; at <= pins.size(); ++at) {
    if (at < pins.size() && pins[at] != ' ' && pins[at] != '\t') continue;
    const std::string_view token = pins.substr(begin, at - begin);
    begin = at + 1;
    const std::size_t dot = token.find('.');
    if (dot == std::string_view::npos) continue;
    if (seen.insert(token.substr(0, dot)).second) found.push_back({token.substr(0, dot), token});
  }
}

}  // namespace ferrovane::test
