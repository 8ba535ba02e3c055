#include "conversion/designator_register.h"

#include <cstring>
#include <utility>

namespace ferrovane {

namespace {

std::uint64_t Load(const char* bytes, std::size_t count) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, count);
  return word;
}

// Designators are a few bytes. Up to eight are taken in one word (two
// overlapping halves, or the first, middle and last byte) and multiplied by
// an odd constant: that is one to one, so for designators of one size equal
// hashes are equal designators. Longer ones are taken eight bytes at a time,
// the last eight bytes last. The table is indexed by the top bits, which
// every byte reaches.
constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15u;

std::uint64_t HashOf(std::string_view text) {
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  if (size > 8) {
    std::uint64_t hash = size;
    for (std::size_t at = 0; at + 8 < size; at += 8) {
      hash = (hash ^ Load(bytes + at, 8)) * kOdd;
      hash ^= hash >> 29;
    }
    return (hash ^ Load(bytes + size - 8, 8)) * kOdd;
  }
  std::uint64_t word = 0;
  if (size >= 4) {
    word = Load(bytes, 4) | Load(bytes + size - 4, 4) << 32;
  } else if (size > 0) {
    word = static_cast<unsigned char>(bytes[0]) |
           static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[size / 2])) << 8 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[size - 1])) << 16;
  }
  return word * kOdd;
}

}  // namespace

DesignatorRegister::Slot& DesignatorRegister::SlotOf(std::string_view designator) {
  const std::uint64_t hash = HashOf(designator);
  const std::size_t size = designator.size();
  const auto shortSize = static_cast<std::uint32_t>(size);
  for (std::size_t at = hash >> shift_;; at = (at + 1) & mask_) {
    Slot& slot = slots_[at];
    if (slot.entry == kEmpty) return Add(designator, hash);
    if (slot.hash == hash && slot.size == shortSize &&
        (size <= 8 || entries_[slot.entry].designator == designator))
      return slot;
  }
}

DesignatorRegister::Slot& DesignatorRegister::Add(std::string_view designator, std::uint64_t hash) {
  if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
  std::size_t at = hash >> shift_;
  while (slots_[at].entry != kEmpty) at = (at + 1) & mask_;
  Slot& slot = slots_[at];
  slot = {hash, entries_.size(), static_cast<std::uint32_t>(designator.size()), false};
  entries_.emplace_back().designator = designator;
  return slot;
}

void DesignatorRegister::Grow() {
  std::vector<Slot> slots(slots_.size() * 2);
  --shift_;
  mask_ = slots.size() - 1;
  for (const Slot& slot : slots_) {
    if (slot.entry == kEmpty) continue;
    std::size_t at = slot.hash >> shift_;
    while (slots[at].entry != kEmpty) at = (at + 1) & mask_;
    slots[at] = slot;
  }
  slots_ = std::move(slots);
}

std::size_t DesignatorRegister::Declare(std::string_view designator, std::size_t line) {
  Slot& slot = SlotOf(designator);
  slot.settled = true;
  Entry& entry = entries_[slot.entry];
  if (entry.declared != 0) return entry.declared;
  entry.declared = line;
  entry.pin = std::string();
  return 0;
}

void DesignatorRegister::FirstUse(Slot& slot, std::string_view pin, std::size_t line) {
  // Neither declared nor used before: a slot is settled by either.
  slot.settled = true;
  Entry& entry = entries_[slot.entry];
  entry.firstUse = line;
  entry.pin = std::string(pin);
}

std::vector<DesignatorRegister::Unknown> DesignatorRegister::Unknowns() const {
  std::vector<Unknown> unknowns;
  for (const Entry& entry : entries_) {
    if (entry.declared == 0 && entry.firstUse != 0)
      unknowns.push_back({entry.firstUse, entry.pin, entry.designator});
  }
  return unknowns;
}

}  // namespace ferrovane
