#include "conversion/pad_index.h"

#include <algorithm>

namespace ferrovane {

PadIndex::PadIndex(const Footprint& footprint) {
  int bits = 3;
  while ((std::size_t{1} << bits) < 2 * footprint.pads.size()) ++bits;
  keys_.assign(std::size_t{1} << bits, 0);
  shift_ = 64 - bits;
  for (const FootprintPad& pad : footprint.pads) {
    if (pad.designator.size() > kLongestShortText) {
      long_.push_back(pad.designator);
      continue;
    }
    const std::uint64_t key = ShortTextKey(pad.designator);
    std::size_t at = SlotOf(key);
    while (keys_[at] != 0 && keys_[at] != key) at = (at + 1) & (keys_.size() - 1);
    keys_[at] = key;
  }
}

bool PadIndex::HoldsLong(std::string_view designator) const {
  return std::find(long_.begin(), long_.end(), designator) != long_.end();
}

}  // namespace ferrovane
