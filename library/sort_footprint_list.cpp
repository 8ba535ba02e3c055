#include <algorithm>
#include <numeric>

#include "library/footprint_library.h"
#include "platform/collation.h"

namespace ferrovane {

namespace {

// The bar moves this many times at most, so it never slows the ordering.
constexpr std::size_t kProgressSteps = 64;

}  // namespace

void SortFootprintList(FootprintList& list, ProgressSink& progress) {
  const std::vector<std::string> entries = list.Entries();
  const std::size_t count = entries.size();
  progress.Show(static_cast<int>(count));
  if (count > 0) {
    // One collation key a name, then a stable sort on the keys: the order of
    // collating every pair, in N log N, with equal names left in place.
    const Collation& collation = Collation::ForUser();
    const std::size_t step = std::max<std::size_t>(1, count / kProgressSteps);
    std::vector<std::string> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
      keys[i] = collation.SortKey(entries[i]);
      if ((i + 1) % step == 0) progress.SetPosition(static_cast<int>(i + 1));
    }
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    progress.SetPosition(static_cast<int>(count));
    if (!std::is_sorted(order.begin(), order.end())) {
      std::vector<std::string> sorted;
      sorted.reserve(count);
      for (std::size_t index : order) sorted.push_back(entries[index]);
      list.ReplaceEntries(sorted);
    }
  }
  progress.Hide();
}

}  // namespace ferrovane
