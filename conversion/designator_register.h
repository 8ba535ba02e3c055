#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/short_text_key.h"

namespace ferrovane {

// The designators of a source: those its parts sections declare and those
// its pins name, each with the line it first came on. It holds one entry per
// distinct designator, never one per pin, so a long nets section costs no
// more memory than a short one.
class DesignatorRegister {
 public:
  // A component line's designator; answers the line it was declared on
  // before, or 0 when this is the first time.
  std::size_t Declare(std::string_view designator, std::size_t line);
  // The designator of a pin token, which is remembered for Unknowns when no
  // parts section has declared it yet. Every pin is looked up, and nearly
  // all name a designator the register holds already: that answer needs
  // nothing but its key. The designator is a text of a reader's event
  // (ShortTextKeyOfRead), as is the pin.
  void Use(std::string_view designator, std::string_view pin, std::size_t line) {
    if (designator.size() <= kLongestKeyed && Holds(ShortTextKeyOfRead(designator))) return;
    FirstUse(designator, pin, line);
  }

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // The designator's place among those the register was told, counted from
  // 0 in the order they first came; kNone for one it was never told. Other
  // listeners keep what they know of each designator by it, in a vector,
  // and need no map of their own.
  std::size_t Find(std::string_view designator) const {
    const bool keyed = designator.size() <= kLongestKeyed;
    return FindByKey(designator, keyed ? KeyOf(designator) : LongKeyOf(designator));
  }

  // Use, answering the designator's place as Find does, from the same
  // lookup: the footprint check goes on from it.
  std::size_t UseAndFind(std::string_view designator, std::string_view pin, std::size_t line) {
    const bool keyed = designator.size() <= kLongestKeyed;
    const std::size_t place =
        FindByKey(designator, keyed ? ShortTextKeyOfRead(designator) : LongKeyOf(designator));
    if (place != kNone) return place;
    FirstUse(designator, pin, line);
    return Find(designator);
  }

  struct Unknown {
    std::size_t line;  // where a pin first named it
    std::string pin;   // that pin token
    std::string_view designator;
  };
  // The designators that pins name and no component line declared, in the
  // order of their first use.
  std::vector<Unknown> Unknowns() const;

 private:
  std::size_t FindByKey(std::string_view designator, std::uint64_t key) const {
    const bool keyed = designator.size() <= kLongestKeyed;
    for (std::size_t bucket = BucketOf(key);; bucket = NextBucket(bucket)) {
      const std::uint64_t* const slots = keys_.data() + bucket * kBucket;
      for (unsigned found = Matches(slots, key); found != 0; found &= found - 1) {
        const std::uint32_t entry = slotEntries_[bucket * kBucket + __builtin_ctz(found)];
        if (keyed || entries_[entry].designator == designator) return entry;
      }
      if (Matches(slots, 0) != 0) return kNone;
    }
  }

  struct Entry {
    std::string designator;
    std::size_t declared = 0;  // line of the component line, 0 for none yet
    std::size_t firstUse = 0;  // line of the first pin, 0 for none yet
    std::string pin;           // the first pin, while no component declares it
  };

  // A designator of up to seven bytes is its own key (ShortTextKey). Longer
  // ones are keyed by a hash with the top byte kLongKey, and compared whole.
  static constexpr std::size_t kLongestKeyed = kLongestShortText;
  static constexpr std::uint64_t kLongKey = 0xFF;
  static std::uint64_t KeyOf(std::string_view designator) { return ShortTextKey(designator); }
  static std::uint64_t LongKeyOf(std::string_view designator);
  static std::uint64_t Load(const char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, count);
    return word;
  }

  // The key's slot in a table of buckets of kBucket slots each: a designator
  // is found by comparing a whole bucket at once, with no branch on which of
  // its slots holds it. A bucket that is full goes on to the next one.
  static constexpr std::size_t kBucket = 4;  // as Matches compares them
  std::size_t BucketOf(std::uint64_t key) const { return (key * kOdd) >> shift_; }
  std::size_t NextBucket(std::size_t bucket) const {
    return (bucket + 1) & (keys_.size() / kBucket - 1);
  }
  // One bit for each slot of the bucket holding the key; `|` and not `||`:
  // each comparison made, none branched on.
  static unsigned Matches(const std::uint64_t* slots, std::uint64_t key) {
    return static_cast<unsigned>(slots[0] == key) | static_cast<unsigned>(slots[1] == key) << 1 |
           static_cast<unsigned>(slots[2] == key) << 2 |
           static_cast<unsigned>(slots[3] == key) << 3;
  }
  bool Holds(std::uint64_t key) const {
    for (std::size_t bucket = BucketOf(key);; bucket = NextBucket(bucket)) {
      const std::uint64_t* const slots = keys_.data() + bucket * kBucket;
      if ((slots[0] == key) | (slots[1] == key) | (slots[2] == key) | (slots[3] == key))
        return true;
      if ((slots[0] == 0) | (slots[1] == 0) | (slots[2] == 0) | (slots[3] == 0)) return false;
    }
  }
  // The entry of a designator, made when it is new, which `made` then says.
  Entry& EntryOf(std::string_view designator, bool& made);
  void Add(std::uint64_t key, std::size_t entry);
  void Grow();
  void FirstUse(std::string_view designator, std::string_view pin, std::size_t line);

  std::vector<Entry> entries_;  // in the order they came
  static constexpr int kFirstBucketBits = 4;
  // At most half the slots in use; keys_ and slotEntries_ side by side, the
  // second read only for a new designator or a long one.
  std::vector<std::uint64_t> keys_ = std::vector<std::uint64_t>(kBucket << kFirstBucketBits);
  std::vector<std::uint32_t> slotEntries_ = std::vector<std::uint32_t>(kBucket << kFirstBucketBits);
  static constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15u;
  // A key multiplied by kOdd and shifted right by shift_ is its bucket.
  int shift_ = 64 - kFirstBucketBits;
};

}  // namespace ferrovane
