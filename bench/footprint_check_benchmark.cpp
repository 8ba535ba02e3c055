// What the footprint dialog's extras cost on a large netlist: reading the
// source once more for its pins before the first question, and checking the
// footprints chosen against a library, each beside the conversion itself.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/conversion_fixtures.h"
#include "conversion/pin_usage.h"
#include "library/footprint_entry.h"
#include "platform/byte_stream.h"
#include "platform/file.h"
#include "platform/text_reader.h"

namespace ferrovane {
namespace {

using bench::CountingDiagnostics;
using bench::FixedChooser;
using bench::Netlist;

// A library the size of TRAXSTD.LIB: 200 footprints, the DIP14 and DIP16
// the benchmark answers last, so that every lookup passes all the others.
std::vector<FootprintEntry> Library() {
  std::vector<FootprintEntry> entries;
  for (int i = 0; i < 198; ++i) {
    auto footprint = std::make_shared<Footprint>("FP" + std::to_string(i));
    for (int pad = 1; pad <= 8; ++pad)
      footprint->pads.push_back({13, 0, 0, 60, 60, 32, 1, 0, std::to_string(pad)});
    entries.emplace_back(footprint->name, footprint);
  }
  for (const int pins : {14, 16}) {
    auto dip = std::make_shared<Footprint>("DIP" + std::to_string(pins));
    for (int pad = 1; pad <= pins; ++pad)
      dip->pads.push_back({13, 0, 0, 60, 60, 32, 1, 0, std::to_string(pad)});
    entries.emplace_back(dip->name + std::string(12 - dip->name.size(), ' '), dip);
  }
  return entries;
}

void Convert(benchmark::State& state, const std::string& answer,
             const std::vector<FootprintEntry>* library) {
  Netlist();
  FixedChooser chooser(answer);
  CountingDiagnostics diagnostics;
  for (auto _ : state) benchmark::DoNotOptimize(bench::ConvertOnce(chooser, diagnostics, library));
  state.counters["reports"] =
      static_cast<double>(diagnostics.reports) / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Netlist().size()));
}

// The conversion as the command-line companion runs it, checked or not.
void BM_ConvertUnchecked(benchmark::State& state) { Convert(state, "dip16       ", nullptr); }
BENCHMARK(BM_ConvertUnchecked)->Unit(benchmark::kMillisecond);

// Every pin has its pad: the check's cost on a board that fits.
void BM_ConvertCheckedFits(benchmark::State& state) {
  const auto library = Library();
  Convert(state, "dip16       ", &library);
}
BENCHMARK(BM_ConvertCheckedFits)->Unit(benchmark::kMillisecond);

// One pin in eight (15 and 16) has no pad: each one a report.
void BM_ConvertCheckedMissingPads(benchmark::State& state) {
  const auto library = Library();
  Convert(state, "dip14       ", &library);
}
BENCHMARK(BM_ConvertCheckedMissingPads)->Unit(benchmark::kMillisecond);

// Process Netlist's read of the source for its pins, before the first
// question.
void BM_ReadPinUsage(benchmark::State& state) {
  Netlist();
  for (auto _ : state) {
    MemorySource bytes(Netlist());
    TextReader source(bytes);
    const PinUsage usage = ReadPinUsage(source);
    benchmark::DoNotOptimize(usage.designators());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Netlist().size()));
}
BENCHMARK(BM_ReadPinUsage)->Unit(benchmark::kMillisecond);

// The same read as the desktop program makes it, from a file on disk: read
// ahead (LinesOf), or in place, as before.
void ReadPinUsageOfFile(benchmark::State& state, bool ahead) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "ferrovane-pin-usage-benchmark.net").string();
  {
    File file = File::CreateForWriting(path);
    file.WriteAll(Netlist().data(), Netlist().size());
    file.Close();
  }
  for (auto _ : state) {
    File file = File::OpenForReading(path);
    TextReader source =
        ahead ? LinesOf(file, path) : TextReader(file, TextReader::kInPlaceBufferSize, path);
    const PinUsage usage = ReadPinUsage(source);
    benchmark::DoNotOptimize(usage.designators());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Netlist().size()));
  std::filesystem::remove(path);
}
void BM_ReadPinUsageOfFileAhead(benchmark::State& state) { ReadPinUsageOfFile(state, true); }
BENCHMARK(BM_ReadPinUsageOfFileAhead)->Unit(benchmark::kMillisecond);
void BM_ReadPinUsageOfFileInPlace(benchmark::State& state) { ReadPinUsageOfFile(state, false); }
BENCHMARK(BM_ReadPinUsageOfFileInPlace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrovane

BENCHMARK_MAIN();
