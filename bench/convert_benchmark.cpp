// Conversion against the floor of any converter: splitting the same bytes
// into lines and doing nothing with them.
#include <benchmark/benchmark.h>

#include "bench/conversion_fixtures.h"
#include "conversion/convert_netlist.h"
#include "platform/byte_stream.h"

namespace ferrovane {
namespace {

using bench::CountingDiagnostics;
using bench::FixedChooser;
using bench::Netlist;

void BM_LineSplit(benchmark::State& state) {
  Netlist();  // generated once, outside the timing
  for (auto _ : state) {
    MemorySource bytes(Netlist());
    TextReader lines(bytes);
    std::string_view line;
    std::size_t count = 0;
    while (lines.ReadLine(line)) ++count;
    benchmark::DoNotOptimize(count);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Netlist().size()));
}
BENCHMARK(BM_LineSplit)->Unit(benchmark::kMillisecond);

// Converts the whole netlist once per iteration, reporting to `diagnostics`.
void ConvertEachIteration(benchmark::State& state, SourceDiagnostics& diagnostics) {
  FixedChooser chooser;
  for (auto _ : state) benchmark::DoNotOptimize(bench::ConvertOnce(chooser, diagnostics));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Netlist().size()));
}

void BM_ConvertNetlist(benchmark::State& state) {
  IgnoredDiagnostics diagnostics;
  ConvertEachIteration(state, diagnostics);
}
BENCHMARK(BM_ConvertNetlist)->Unit(benchmark::kMillisecond);

void BM_ConvertNetlistListening(benchmark::State& state) {
  CountingDiagnostics diagnostics;
  ConvertEachIteration(state, diagnostics);
  benchmark::DoNotOptimize(diagnostics.reports);
}
BENCHMARK(BM_ConvertNetlistListening)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrovane

BENCHMARK_MAIN();
