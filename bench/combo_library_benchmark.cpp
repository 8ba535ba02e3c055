// Reading a library into the footprint dialog's combo box against reading
// it into a plain list: what the widget costs on top of the reader.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <random>
#include <string>

#include "library/footprint_library.h"
#include "platform/byte_stream.h"
#include "ui/combo_box_footprint_list.h"

namespace ferrovane {
namespace {

// Built on the first call and kept for the run. The fixed seed gives both benchmarks the same
// names.
const std::string& LibraryBytes() {
  static const std::string library = [] {
    constexpr std::size_t kRecords = 100000;
    std::mt19937 random(1216);
    // An array, not a pointer, so that sizeof counts the letters and the closing null, which the
    // index below leaves out.
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
    std::string bytes(16, '\0');
    bytes[0] = 'L';
    // Each record stays 32 bytes: the name starts at byte 3 and has at most 11 characters, so it
    // ends by byte 13 and zeros follow.
    for (std::size_t i = 0; i < kRecords; ++i) {
      std::string record(32, '\0');
      record[0] = i + 1 == kRecords ? 13 : 'R';
      for (std::size_t k = 0; k < 4 + random() % 8; ++k)
        record[3 + k] = alphabet[random() % (sizeof alphabet - 1)];
      bytes += record;
    }
    return bytes;
  }();
  return library;
}

void BM_ReadIntoPlainList(benchmark::State& state) {
  NoProgress progress;
  for (auto _ : state) {
    MemorySource bytes(LibraryBytes());
    MemoryFootprintList list;
    ReadFootprintLibrary(bytes, "bench.lib", list, progress);
    benchmark::DoNotOptimize(list.Count());
  }
}
BENCHMARK(BM_ReadIntoPlainList)->Unit(benchmark::kMillisecond);

void BM_ReadIntoComboBox(benchmark::State& state) {
  NoProgress progress;
  for (auto _ : state) {
    QComboBox comboBox;
    comboBox.setEditable(true);
    comboBox.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The list works on the combo box, so it is declared after it and destroyed before it. Both
    // are new in each iteration, so their making and clearing away is timed along with the read.
    ui::ComboBoxFootprintList list(&comboBox);
    MemorySource bytes(LibraryBytes());
    ReadFootprintLibrary(bytes, "bench.lib", list, progress);
    benchmark::DoNotOptimize(comboBox.count());
  }
}
BENCHMARK(BM_ReadIntoComboBox)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrovane
