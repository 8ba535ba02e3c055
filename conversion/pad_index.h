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
    return TableHolds(keys_, shift_, ShortTextKey(designator));
  }
  // The same for a designator that is a text of a reader's event, as the
  // pins' are (ShortTextKeyOfRead).
  bool HoldsRead(std::string_view designator) const {
    if (designator.size() > kLongestShortText) return HoldsLong(designator);
    return TableHolds(keys_, shift_, ShortTextKeyOfRead(designator));
  }

 private:
  bool HoldsLong(std::string_view designator) const;

  // The short designators' keys, at most half the slots in use (SlotFor).
  std::vector<std::uint64_t> keys_;
  int shift_ = 0;
  std::vector<std::string> long_;  // designators too long to be keys
};

}  // namespace ferrovane
