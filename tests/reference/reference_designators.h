#pragma once

#include <cstddef>
#include <map>
#include <string>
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

// What the designator register must answer, kept the plain way: every
// designator by its text, and its first use while no component declares it.
class ReferenceRegister {
 public:
  std::size_t Declare(const std::string& designator, std::size_t line) {
    Seen& entry = Of(designator);
    if (entry.declared != 0) return entry.declared;
    entry.declared = line;
    return 0;
  }
  void Use(const std::string& designator, const std::string& pin, std::size_t line) {
    const bool isNew = !seen_.contains(designator);
    Seen& entry = Of(designator);
    if (isNew) {
      entry.firstUse = line;
      entry.pin = pin;
    }
  }
  // Line, pin and designator of each one used and never declared, in the
  // order they came.
  std::vector<std::string> Unknowns() const {
    std::map<std::size_t, std::string> inOrder;
    for (const auto& [designator, entry] : seen_) {
      if (entry.declared == 0 && entry.firstUse != 0)
        inOrder[entry.order] = std::to_string(entry.firstUse) + " " + entry.pin + " " + designator;
    }
    std::vector<std::string> unknowns;
    for (auto& [order, text] : inOrder) unknowns.push_back(text);
    return unknowns;
  }

 private:
  struct Seen {
    std::size_t order = 0;
    std::size_t declared = 0;
    std::size_t firstUse = 0;
    std::string pin;
  };
  Seen& Of(const std::string& designator) {
    const auto [at, made] = seen_.try_emplace(designator);
    if (made) at->second.order = seen_.size();
    return at->second;
  }
  std::map<std::string, Seen> seen_;
};

// The same list from a register under test, whose Unknowns() give line, pin
// and designator.
template <class Register>
std::vector<std::string> UnknownsOf(const Register& designators) {
  std::vector<std::string> unknowns;
  for (const auto& unknown : designators.Unknowns())
    unknowns.push_back(std::to_string(unknown.line) + " " + unknown.pin + " " +
                       std::string(unknown.designator));
  return unknowns;
}

}  // namespace ferrovane::test
