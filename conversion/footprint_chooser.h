#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrovane {

// What the converter asks about one component line.
struct FootprintQuestion {
  std::string_view prompt;      // " Choose package for " and the whole line
  std::string_view designator;  // as it will be written into the block
  std::string_view partType;
  // The PCB decal the line carries after the first "@" of its part type;
  // empty for none.
  std::string_view decal = {};
  // The pins the part uses in the nets, each once, when the source was read
  // for them before the first question; null otherwise.
  const std::vector<std::string>* pins = nullptr;
};

// Answers, for each component, the footprint text, or nothing to stop the
// conversion. The desktop program asks the user in the footprint dialog; the
// command-line companion looks in its map.
class FootprintChooser {
 public:
  virtual ~FootprintChooser() = default;
  virtual std::optional<std::string> ChooseFootprint(const FootprintQuestion& question) = 0;
};

}  // namespace ferrovane
