// Reading, sorting and pruning generated libraries, against the pass-by-pass
// exchange sort on the same names as the baseline.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "library/footprint_library.h"
#include "platform/byte_stream.h"
#include "platform/collation.h"

namespace ferrovane {
namespace {

std::vector<std::string> GeneratedNames(std::size_t count) {
  std::mt19937 random(1216);
  const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i) {
    std::string name(4 + random() % 8, ' ');
    for (char& c : name) c = alphabet[random() % (sizeof alphabet - 1)];
    names.push_back(name + std::string(12 - name.size(), ' '));
  }
  return names;
}

const std::string& LibraryBytes(std::size_t records) {
  static std::map<std::size_t, std::string> libraries;
  auto& bytes = libraries[records];
  if (bytes.empty()) {
    bytes.assign(16, '\0');
    bytes[0] = 'L';
    const auto names = GeneratedNames(records);
    for (std::size_t i = 0; i < records; ++i) {
      std::string record(32, '\0');
      record[0] = i + 1 == records ? 13 : 'R';
      record.replace(3, 12, names[i]);
      bytes += record;
    }
  }
  return bytes;
}

void BM_ReadFootprintLibrary(benchmark::State& state) {
  const auto records = static_cast<std::size_t>(state.range(0));
  const std::string& library = LibraryBytes(records);
  NoProgress progress;
  for (auto _ : state) {
    MemorySource bytes(library);
    MemoryFootprintList list;
    ReadFootprintLibrary(bytes, "bench.lib", list, progress);
    benchmark::DoNotOptimize(list.Count());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * records));
}
BENCHMARK(BM_ReadFootprintLibrary)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SortFootprintList(benchmark::State& state) {
  const auto names = GeneratedNames(static_cast<std::size_t>(state.range(0)));
  NoProgress progress;
  for (auto _ : state) {
    auto entries = names;
    SortFootprintList(entries, progress);
    benchmark::DoNotOptimize(entries.data());
  }
}
BENCHMARK(BM_SortFootprintList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The exchange sort pass by pass, every pass making all N - 1 comparisons
// and stopping after a pass without exchanges, collating each pair.
void BM_ExchangeSortBaseline(benchmark::State& state) {
  const auto names = GeneratedNames(static_cast<std::size_t>(state.range(0)));
  const Collation& collation = Collation::ForUser();
  for (auto _ : state) {
    auto entries = names;
    for (std::size_t pass = 1; pass <= entries.size(); ++pass) {
      bool exchanged = false;
      for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        if (collation.Compare(entries[i], entries[i + 1]) > 0) {
          std::swap(entries[i], entries[i + 1]);
          exchanged = true;
        }
      }
      if (!exchanged) break;
    }
    benchmark::DoNotOptimize(entries.data());
  }
}
BENCHMARK(BM_ExchangeSortBaseline)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace ferrovane

BENCHMARK_MAIN();
