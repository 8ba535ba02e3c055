// Reading, sorting and pruning generated libraries, against the pass-by-pass
// exchange sort on the same names as the baseline.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "library/footprint_library.h"
#include "library/library_index.h"
#include "platform/byte_stream.h"
#include "platform/collation.h"

namespace ferrovane {
namespace {

// Names of 4 to 11 characters, padded with blanks to 12. The seed starts afresh on each call, so
// equal counts give equal names and a smaller count gives the beginning of a larger one.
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

// Keeps one library for each size asked for. References into a std::map survive later insertions,
// so a caller may hold the result while other sizes are built.
const std::string& LibraryBytes(std::size_t records) {
  static std::map<std::size_t, std::string> libraries;
  auto& bytes = libraries[records];
  // Empty means not built yet: the 16-byte header alone makes a finished library non-empty, even
  // with no records.
  if (bytes.empty()) {
    bytes.assign(16, '\0');
    bytes[0] = 'L';
    const auto names = GeneratedNames(records);
    for (std::size_t i = 0; i < records; ++i) {
      std::string record(32, '\0');
      record[0] = i + 1 == records ? 13 : 'R';
      // Twelve bytes replace twelve, so the record keeps its 32 bytes.
      record.replace(3, 12, names[i]);
      bytes += record;
    }
  }
  return bytes;
}

void BM_ReadFootprintLibrary(benchmark::State& state) {
  const auto records = static_cast<std::size_t>(state.range(0));
  // Fetched before the loop, so that generating the library is not timed.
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

// Stores the low byte first: 300, or 0x012C, becomes 2C 01. Bits above the sixteenth are dropped,
// and `at + 1` must lie inside the string.
void Put16(std::string& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// One 16-byte record, zero but for its first two bytes. The callers fill in the rest without
// changing the length, since positions are counted in such records.
std::string Record(int layer, int type) {
  std::string record(16, '\0');
  record[0] = static_cast<char>(layer);
  record[1] = static_cast<char>(type);
  return record;
}

// A full index as Autotrax writes it: 200 footprints of ten primitives each
// (eight pads with their designators, an outline track and the type
// string), 2,000 primitives in all, laid out in the reverse of slot order.
const std::string& IndexedLibraryBytes() {
  static const std::string library = [] {
    const auto names = GeneratedNames(200);
    std::string bytes(kIndexedLibraryHeader);
    bytes.append(200 * 32, '\0');
    std::string data;
    // Slot 199's data is written first and slot 0's last, so a reader going by slots has to follow
    // the positions in the index.
    for (int slot = 199; slot >= 0; --slot) {
      // The position counts 16-byte records from the start of the file. The header and 200 slots
      // take 6,416 bytes, so slot 199 starts at record 401. Its footprint fills 19 records, so
      // slot 198 starts at 420.
      const int first = static_cast<int>((bytes.size() + data.size()) / 16);
      for (int pin = 1; pin <= 8; ++pin) {
        std::string pad = Record(13, 3);
        Put16(pad, 2, pin * 100);
        Put16(pad, 6, 60);
        Put16(pad, 8, 60);
        Put16(pad, 10, 32);
        pad[12] = 1;
        std::string designator = Record(13, 4);
        const std::string text = std::to_string(pin);
        // The text's length goes in byte 2 and the text itself from byte 3, as for the type string
        // below.
        designator[2] = static_cast<char>(text.size());
        designator.replace(3, text.size(), text);
        data += pad + designator;
      }
      data += Record(7, 5);
      std::string type = Record(7, 6), text = Record(7, 7);
      text[2] = 2;
      text.replace(3, 2, "U?");
      data += type + text;
      const std::size_t at = 16 + 32 * static_cast<std::size_t>(slot);
      const std::string& name = names[static_cast<std::size_t>(slot)];
      // The index holds the name without its padding, so the length runs to the first blank, or is
      // 12 for a name that fills the field.
      const std::size_t length = name.find(' ') == std::string::npos ? 12 : name.find(' ');
      bytes[at + 2] = static_cast<char>(length);
      bytes.replace(at + 3, length, name, 0, length);
      // Ten primitives, not the 19 records they fill: each pad takes a second record for its
      // designator, and the type string a second one for its text.
      Put16(bytes, at + 18, 10);
      Put16(bytes, at + 20, first);
    }
    return bytes + data;
  }();
  return library;
}

// Read, then listed as `ferrovane-cli library --pads` lists it.
void BM_ReadIndexedLibrary(benchmark::State& state) {
  const std::string& library = IndexedLibraryBytes();
  NoProgress progress;
  for (auto _ : state) {
    MemorySource bytes(library);
    MemoryFootprintList list;
    ReadFootprintLibrary(bytes, "bench.lib", list, progress);
    std::string listing;
    for (const auto& entry : list.View()) {
      listing += entry.name;
      listing += '\t';
      // An entry may be a bare name without a drawing; it is listed with no pads.
      if (entry.footprint)
        for (const auto& pad : entry.footprint->pads) listing += pad.designator + ' ';
      listing += '\n';
    }
    benchmark::DoNotOptimize(listing.data());
  }
  // Counts primitives, 200 footprints of ten, where the benchmark above counts records.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * 2000));
}
BENCHMARK(BM_ReadIndexedLibrary)->Unit(benchmark::kMicrosecond);

void BM_SortFootprintList(benchmark::State& state) {
  const auto generated = GeneratedNames(static_cast<std::size_t>(state.range(0)));
  const std::vector<FootprintEntry> names(generated.begin(), generated.end());
  NoProgress progress;
  for (auto _ : state) {
    // Sorting works in place, so each iteration needs a fresh unsorted copy; the copying is part
    // of the time.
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
      // Written as `i + 1 < size` because `size - 1` would wrap around for an empty list.
      for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        // Only a strictly greater name moves. Exchanging equal names would keep `exchanged` set on
        // every pass and lose the early stop.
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
// Up to 10,000 passes of 9,999 comparisons, nearly 100 million, so a single iteration is fixed.
BENCHMARK(BM_ExchangeSortBaseline)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace ferrovane

BENCHMARK_MAIN();
