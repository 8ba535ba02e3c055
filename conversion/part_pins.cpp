#include "conversion/part_pins.h"

namespace ferrovane {

bool PartPins::AddToTable(std::uint64_t key) {
  const std::size_t at = SlotFor(table_, shift_, key);
  if (table_[at] == key) return false;
  table_[at] = key;
  if (++used_ * 2 > table_.size()) MakeTable();
  return true;
}

// A table twice as large as the keys need, filled with all of them.
void PartPins::MakeTable() {
  std::vector<std::uint64_t> keys;
  if (table_.empty()) {
    keys.swap(keys_);
  } else {
    for (const std::uint64_t key : table_)
      if (key != 0) keys.push_back(key);
  }
  int bits = 6;
  while ((std::size_t{1} << bits) < 4 * keys.size()) ++bits;
  table_.assign(std::size_t{1} << bits, 0);
  shift_ = 64 - bits;
  used_ = 0;
  for (const std::uint64_t key : keys) AddToTable(key);
}

}  // namespace ferrovane
