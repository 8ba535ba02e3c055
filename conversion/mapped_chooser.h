#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "conversion/footprint_chooser.h"
#include "conversion/footprint_map.h"

namespace ferrovane {

// The footprint name written for each designator, in the order the
// designators were first answered; a later answer replaces an earlier one.
class RecordedFootprints {
 public:
  void Record(std::string_view designator, std::string footprintName);
  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
  std::unordered_map<std::string, std::size_t> positions_;
};

// Answers the components that a footprint map names, as the command-line
// companion does with the same map, and asks the next chooser for the
// others. Every answer, from the map or asked, is recorded with the
// footprint name the converter makes of it.
class MappedChooser final : public FootprintChooser {
 public:
  // Without a map every component is asked.
  MappedChooser(const FootprintMap* map, FootprintChooser& next, RecordedFootprints& record)
      : map_(map), next_(next), record_(record) {}

  std::optional<std::string> ChooseFootprint(const FootprintQuestion& question) override;

 private:
  const FootprintMap* map_;
  FootprintChooser& next_;
  RecordedFootprints& record_;
};

}  // namespace ferrovane
