#include <string>
#include <vector>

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

void PruneFootprintList(std::vector<std::string>& entries) {
  std::erase_if(entries, [](const std::string& entry) { return !IsFootprintName(entry); });
}

}  // namespace ferrovane
