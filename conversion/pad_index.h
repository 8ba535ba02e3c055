#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/short_text_key.h"
#include "library/footprint.h"

namespace ferrovane {

// The pad designators of one footprint, each found by its key in a probe or
// two instead of a search through the pads: the footprint check looks up
// every pin the target writes, and builds one index for each footprint
// given. Answers as Footprint::HasPad does, comparing exactly.
class PadIndex {
 public:
  explicit PadIndex(const Footprint& footprint);

  bool Holds(std::string_view designator) const {
    if (designator.size() > kLongestShortText) return HoldsLong(designator);
    const std::uint64_t key = ShortTextKey(designator);
    for (std::size_t at = SlotOf(key);; at = (at + 1) & (keys_.size() - 1)) {
      if (keys_[at] == key) return true;
      if (keys_[at] == 0) return false;
    }
  }

 private:
  static constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15u;
  std::size_t SlotOf(std::uint64_t key) const { return (key * kOdd) >> shift_; }
  bool HoldsLong(std::string_view designator) const;

  // The short designators' keys, at most half the slots in use, 0 for a
  // free one; a key multiplied by kOdd and shifted right by shift_ is its
  // first slot.
  std::vector<std::uint64_t> keys_;
  int shift_ = 0;
  std::vector<std::string> long_;  // designators too long to be keys
};

}  // namespace ferrovane
