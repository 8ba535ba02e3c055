/*
 * Builds a hash table of short pad designators, with a plain list for the long ones.
 */
#include "conversion/pad_index.h"

#include <algorithm>

namespace ferrovane {

PadIndex::PadIndex(const Footprint& footprint) {
  // At least 8 slots, doubled until half can stay free: 10 pads need 20, so 32 slots and a shift
  // of 59.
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
    keys_[SlotFor(keys_, shift_, key)] = key;
  }
}

bool PadIndex::HoldsLong(std::string_view designator) const {
  return std::find(long_.begin(), long_.end(), designator) != long_.end();
}

}  // namespace ferrovane
