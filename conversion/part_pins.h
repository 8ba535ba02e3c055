#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "conversion/short_text_key.h"

namespace ferrovane {

// The pins of one part seen so far, told apart exactly, byte by byte. A
// pin of up to seven bytes is kept as its key (ShortTextKey) and a part's
// keys are few, so a pin is found by comparing keys alone; a part of many
// pins also keeps them in a table, so that none costs a search of all.
class PartPins {
 public:
  // Whether the pin is new to the part; it is kept from then on.
  bool Add(std::string_view pin) {
    if (pin.size() > kLongestShortText) return long_.emplace(pin).second;
    const std::uint64_t key = ShortTextKey(pin);
    if (!table_.empty()) return AddToTable(key);
    for (const std::uint64_t known : keys_)
      if (known == key) return false;
    keys_.push_back(key);
    if (keys_.size() > kSearched) MakeTable();
    return true;
  }

 private:
  // Up to this many keys are searched one by one.
  static constexpr std::size_t kSearched = 32;

  bool AddToTable(std::uint64_t key);
  void MakeTable();

  std::vector<std::uint64_t> keys_;   // until there are kSearched of them
  std::vector<std::uint64_t> table_;  // then: at most half in use (SlotFor)
  std::size_t used_ = 0;
  int shift_ = 0;
  std::unordered_set<std::string> long_;  // pins too long to be keys
};

}  // namespace ferrovane
