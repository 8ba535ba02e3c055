#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/generated_netlist.h"
#include "conversion/convert_netlist.h"
#include "conversion/footprint_chooser.h"
#include "conversion/source_diagnostics.h"
#include "library/footprint_entry.h"
#include "platform/byte_stream.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"

// What the conversion benchmarks share: the generated netlist, a target that
// costs nothing, a chooser that answers at once, diagnostics that count, and
// one conversion of the netlist with them.
namespace ferrovane::bench {

// The 50 MB netlist, generated once, outside the timing.
inline const std::string& Netlist() {
  static const std::string text = GenerateNetlist(50u << 20);
  return text;
}

// Counts the bytes written, as a target that costs nothing.
class CountingSink final : public ByteSink {
 public:
  void WriteAll(const char*, std::size_t size) override { bytes += size; }
  std::size_t bytes = 0;
};

// Answers every component with the same text, as a library name comes.
class FixedChooser final : public FootprintChooser {
 public:
  explicit FixedChooser(std::string answer = "dip14       ") : answer_(std::move(answer)) {}
  std::optional<std::string> ChooseFootprint(const FootprintQuestion&) override { return answer_; }

 private:
  std::string answer_;
};

// Counts the reports, as the command-line companion listens: every report
// is built.
class CountingDiagnostics final : public SourceDiagnostics {
 public:
  void Report(const SourceDiagnostic&) override { ++reports; }
  std::size_t reports = 0;
};

// Converts the netlist once, in memory, into a target that counts; answers
// the bytes written.
inline std::size_t ConvertOnce(FootprintChooser& chooser, SourceDiagnostics& diagnostics,
                               const std::vector<FootprintEntry>* library = nullptr) {
  MemorySource bytes(Netlist());
  TextReader source(bytes);
  CountingSink sink;
  TextWriter target(sink);
  ConvertNetlist(source, target, ConversionOptions{}, chooser, diagnostics, library);
  target.Flush();
  return sink.bytes;
}

}  // namespace ferrovane::bench
