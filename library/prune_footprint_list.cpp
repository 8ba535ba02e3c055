#include <algorithm>

#include "library/footprint_library.h"

namespace ferrovane {

namespace {

bool IsFootprintName(const std::string& entry) {
  const std::size_t space = entry.find(' ');
  if (space == std::string::npos || space == 0) return false;
  const auto first = static_cast<unsigned char>(entry[0]);
  return first <= 127 && first >= 32;
}

}  // namespace

void PruneFootprintList(FootprintList& list) {
  std::vector<std::string> entries = list.Entries();
  const auto kept = std::stable_partition(entries.begin(), entries.end(), IsFootprintName);
  if (kept == entries.end()) return;
  entries.erase(kept, entries.end());
  list.ReplaceEntries(std::move(entries));
}

}  // namespace ferrovane
