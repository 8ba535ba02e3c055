#include <algorithm>
#include <cstdint>
#include <string_view>

#include "library/footprint_library.h"
#include "platform/collation.h"

namespace ferrovane {

namespace {

// The bar moves this many times at most, so it never slows the ordering.
constexpr std::size_t kProgressSteps = 64;

// An entry's place in the sort: its collation key, kept in one buffer for
// the whole list, with the key's first eight bytes in a number so that most
// comparisons touch neither the buffer nor the names.
struct SortItem {
  std::uint64_t prefix;
  std::size_t keyBegin;
  std::size_t keyEnd;
  std::size_t index;
};

std::uint64_t KeyPrefix(std::string_view key) {
  std::uint64_t prefix = 0;
  for (std::size_t i = 0; i < 8; ++i)
    prefix = prefix << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
  return prefix;
}

}  // namespace

void SortFootprintList(std::vector<FootprintEntry>& entries, ProgressSink& progress) {
  const std::size_t count = entries.size();
  progress.Show(static_cast<int>(count));
  if (count > 0) {
    // One collation key a name, then a stable sort on the keys: the order of
    // collating every pair, in N log N, with equal names left in place.
    const Collation& collation = Collation::ForUser();
    const std::size_t step = std::max<std::size_t>(1, count / kProgressSteps);
    std::string keys;
    keys.reserve(count * 32);  // about what ICU needs for a 12-character name
    std::vector<SortItem> items(count);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t begin = keys.size();
      collation.AppendSortKey(entries[i].name, keys);
      items[i] = {0, begin, keys.size(), i};
      if ((i + 1) % step == 0) progress.SetPosition(static_cast<int>(i + 1));
    }
    const std::string_view allKeys = keys;
    const auto key = [allKeys](const SortItem& item) {
      return allKeys.substr(item.keyBegin, item.keyEnd - item.keyBegin);
    };
    for (auto& item : items) item.prefix = KeyPrefix(key(item));
    std::stable_sort(items.begin(), items.end(), [&key](const SortItem& a, const SortItem& b) {
      if (a.prefix != b.prefix) return a.prefix < b.prefix;
      return key(a) < key(b);
    });
    progress.SetPosition(static_cast<int>(count));
    const bool moved = std::any_of(items.begin(), items.end(), [&items](const SortItem& item) {
      return item.index != static_cast<std::size_t>(&item - items.data());
    });
    if (moved) {
      std::vector<FootprintEntry> sorted;
      sorted.reserve(count);
      for (const auto& item : items) sorted.push_back(std::move(entries[item.index]));
      entries = std::move(sorted);
    }
  }
  progress.Hide();
}

}  // namespace ferrovane
