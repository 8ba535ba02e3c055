#include <string>
#include <vector>

#include "library/footprint_library.h"

namespace ferrovane {

namespace {

bool IsFootprintName(const FootprintEntry& entry) {
  const std::string& name = entry.name;
  if (name.empty() || name[0] == ' ') return false;
  // A bare name is a whole name field, padded with spaces: without one, the
  // field was no name.
  if (!entry.fromIndex && name.find(' ') == std::string::npos) return false;
  const auto first = static_cast<unsigned char>(name[0]);
  return first <= 127 && first >= 32;
}

}  // namespace

void PruneFootprintList(std::vector<FootprintEntry>& entries) {
  std::erase_if(entries, [](const FootprintEntry& entry) { return !IsFootprintName(entry); });
}

}  // namespace ferrovane
