#include "conversion/designator_register.h"

#include <algorithm>
#include <utility>

namespace ferrovane {

DesignatorRegister::Entry& DesignatorRegister::EntryOf(std::string_view designator) {
  auto found = entries_.find(designator);
  if (found == entries_.end()) found = entries_.emplace(std::string(designator), Entry{}).first;
  return found->second;
}

std::size_t DesignatorRegister::Declare(std::string_view designator, std::size_t line) {
  Entry& entry = EntryOf(designator);
  if (entry.declared != 0) return entry.declared;
  entry.declared = line;
  entry.pin = std::string();
  return 0;
}

void DesignatorRegister::Use(std::string_view designator, std::string_view pin, std::size_t line) {
  Entry& entry = EntryOf(designator);
  if (entry.declared != 0 || entry.firstUse != 0) return;
  entry.firstUse = line;
  entry.pin = std::string(pin);
  entry.order = firstUses_++;
}

std::vector<DesignatorRegister::Unknown> DesignatorRegister::Unknowns() const {
  std::vector<std::pair<std::size_t, Unknown>> found;
  for (const auto& [designator, entry] : entries_) {
    if (entry.declared == 0 && entry.firstUse != 0)
      found.push_back({entry.order, {entry.firstUse, entry.pin, designator}});
  }
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Unknown> unknowns;
  unknowns.reserve(found.size());
  for (auto& [order, unknown] : found) unknowns.push_back(std::move(unknown));
  return unknowns;
}

}  // namespace ferrovane
