#include "conversion/designator_register.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace ferrovane {

std::uint64_t DesignatorRegister::WordOf(std::string_view designator) {
  std::uint64_t bytes = 0;
  if (designator.size() > kShortLength) return 0;
  for (std::size_t at = 0; at < designator.size(); ++at)
    bytes |= std::uint64_t{static_cast<unsigned char>(designator[at])} << (8 * at);
  return ShortWord(bytes, designator.size());
}

void DesignatorRegister::Words::Resize(std::size_t slots) {
  std::vector<std::uint64_t> old = std::move(slots_);
  slots_.assign(slots, 0);
  mask_ = slots - 1;
  shift_ = 64 - std::countr_zero(slots);
  count_ = 0;
  for (const std::uint64_t kept : old)
    if (kept != 0) Insert(kept);
}

void DesignatorRegister::Words::Insert(std::uint64_t word) {
  if (Contains(word)) return;
  // Kept at most a quarter full: a pin whose word is not in its first slot
  // costs more in a mispredicted probe than the room costs.
  if (4 * (count_ + 1) > slots_.size()) Resize(2 * slots_.size());
  std::size_t at = SlotOf(word);
  while (slots_[at] != 0) at = (at + 1) & mask_;
  slots_[at] = word;
  ++count_;
}

std::size_t DesignatorRegister::Declare(std::string_view designator, std::size_t line) {
  auto found = entries_.find(designator);
  if (found == entries_.end()) found = entries_.emplace(std::string(designator), Entry{}).first;
  Entry& entry = found->second;
  if (entry.declared != 0) return entry.declared;
  entry.declared = line;
  entry.pin = std::string();
  if (const std::uint64_t word = WordOf(designator)) known_.Insert(word);
  return 0;
}

void DesignatorRegister::UseOnce(std::string_view designator, std::uint64_t word,
                                 std::string_view pin, std::size_t line) {
  auto found = entries_.find(designator);
  if (found == entries_.end()) found = entries_.emplace(std::string(designator), Entry{}).first;
  if (word != 0) known_.Insert(word);
  Entry& entry = found->second;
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
