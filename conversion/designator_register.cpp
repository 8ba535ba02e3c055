/*
 * Keeps one entry per designator in a vector, in order of arrival, and finds it through a hash
 * table whose slots pair a key with the entry's index. Declare and FirstUse both go through
 * EntryOf, which finds or adds the entry, so a designator may be declared and used in either
 * order. Entries are not removed: a place once given stays good, and a free slot ends a search.
 */
#include "conversion/designator_register.h"

#include <utility>

namespace ferrovane {

// Taken eight bytes at a time, the last eight bytes last, each step mixed so
// that every byte reaches the top bits, which choose the bucket.
std::uint64_t DesignatorRegister::LongKeyOf(std::string_view designator) {
  const char* const bytes = designator.data();
  const std::size_t size = designator.size();
  std::uint64_t hash = size;
  // For 11 bytes the loop takes bytes 0 to 7 and the last load takes 3 to 10. A text under eight
  // bytes would make that load start before it.
  for (std::size_t at = 0; at + 8 < size; at += 8) {
    hash = (hash ^ Load(bytes + at, 8)) * kOdd;
    hash ^= hash >> 29;
  }
  hash = (hash ^ Load(bytes + size - 8, 8)) * kOdd;
  return hash >> 8 | kLongKey << 56;
}

DesignatorRegister::Entry& DesignatorRegister::EntryOf(std::string_view designator, bool& made) {
  const bool keyed = designator.size() <= kLongestKeyed;
  const std::uint64_t key = keyed ? KeyOf(designator) : LongKeyOf(designator);
  for (std::size_t bucket = BucketOf(key);; bucket = NextBucket(bucket)) {
    for (std::size_t at = bucket * kBucket; at < (bucket + 1) * kBucket; ++at) {
      if (keys_[at] == 0) {
        made = true;
        const std::size_t entry = entries_.size();
        entries_.emplace_back().designator = designator;
        // Before Add, which then places the key by the new shift. With 64 slots, the 33rd entry
        // doubles them.
        if (entries_.size() * 2 > keys_.size()) Grow();
        Add(key, entry);
        return entries_[entry];
      }
      if (keys_[at] == key && (keyed || entries_[slotEntries_[at]].designator == designator)) {
        made = false;
        return entries_[slotEntries_[at]];
      }
    }
  }
}

// Into the first free slot along the key's buckets, where Holds and EntryOf
// stop looking.
void DesignatorRegister::Add(std::uint64_t key, std::size_t entry) {
  for (std::size_t bucket = BucketOf(key);; bucket = NextBucket(bucket)) {
    for (std::size_t at = bucket * kBucket; at < (bucket + 1) * kBucket; ++at) {
      if (keys_[at] != 0) continue;
      keys_[at] = key;
      slotEntries_[at] = static_cast<std::uint32_t>(entry);
      return;
    }
  }
}

void DesignatorRegister::Grow() {
  std::vector<std::uint64_t> keys(keys_.size() * 2);
  std::vector<std::uint32_t> entries(keys.size());
  keys.swap(keys_);
  entries.swap(slotEntries_);
  // Before the Adds below, as BucketOf reads it: 16 buckets become 32 when the shift goes from 60
  // to 59.
  --shift_;
  for (std::size_t at = 0; at < keys.size(); ++at) {
    if (keys[at] != 0) Add(keys[at], entries[at]);
  }
}

std::size_t DesignatorRegister::Declare(std::string_view designator, std::size_t line) {
  bool made = false;
  Entry& entry = EntryOf(designator, made);
  if (entry.declared != 0) return entry.declared;
  entry.declared = line;
  entry.pin = std::string();
  return 0;
}

// A designator that is new, or too long to be its own key.
void DesignatorRegister::FirstUse(std::string_view designator, std::string_view pin,
                                  std::size_t line) {
  bool made = false;
  Entry& entry = EntryOf(designator, made);
  // Use sends long designators here even when held; those keep their first line and pin.
  if (!made) return;
  entry.firstUse = line;
  entry.pin = std::string(pin);
}

std::vector<DesignatorRegister::Unknown> DesignatorRegister::Unknowns() const {
  std::vector<Unknown> unknowns;
  for (const Entry& entry : entries_) {
    // The designator views point into entries_, so they last only until a new designator is added.
    if (entry.declared == 0 && entry.firstUse != 0)
      unknowns.push_back({entry.firstUse, entry.pin, entry.designator});
  }
  return unknowns;
}

}  // namespace ferrovane
