// Feeds arbitrary bytes to the converter as the source netlist, with every
// combination of options and a chooser that answers texts taken from the
// input and now and then stops. Also checks the fast pin writer against the
// plain pin loop on every line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "conversion/convert_netlist.h"
#include "conversion/netlist_line.h"
#include "platform/byte_stream.h"
#include "reference/reference_pins.h"

namespace {

using namespace ferrovane;

class FuzzChooser final : public FootprintChooser {
 public:
  explicit FuzzChooser(std::string_view answers) : answers_(answers) {}

  std::optional<std::string> ChooseFootprint(const FootprintQuestion& question) override {
    if (question.prompt.substr(0, netlist_line::kPromptPrefix.size()) !=
        netlist_line::kPromptPrefix)
      std::abort();
    if (answers_.empty()) return std::string("dip14       ");
    const unsigned char length = static_cast<unsigned char>(answers_[0]);
    answers_.remove_prefix(1);
    if (length % 16 == 15) return std::nullopt;  // stop, now and then
    const std::string_view text = answers_.substr(0, length % 16);
    answers_.remove_prefix(text.size());
    return std::string(text);
  }

 private:
  std::string_view answers_;
};

// Reports must come in order and name lines of the source.
class CheckedDiagnostics final : public SourceDiagnostics {
 public:
  void Report(const SourceDiagnostic& diagnostic) override {
    if (diagnostic.message.empty() || (diagnostic.line != 0 && diagnostic.line < last_))
      std::abort();
    if (diagnostic.line != 0) last_ = diagnostic.line;
  }

 private:
  std::size_t last_ = 0;
};

void CheckPinWriter(std::string_view line) {
  std::size_t undotted = 0;
  const std::string expected = test::ReferencePinLines(line, &undotted);
  const std::string_view pins = netlist_line::WrittenPins(line);
  if (pins.empty()) {
    if (!expected.empty()) std::abort();
    return;
  }
  std::string out(netlist_line::PinLinesRoom(pins.size()), '\0');
  const auto written = netlist_line::WritePinLines(pins, out.data());
  out.resize(static_cast<std::size_t>(written.end - out.data()));
  if (out != expected || written.undotted != undotted) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The first 32 bytes answer the chooser; the rest is the netlist.
  const std::string_view answers = input.substr(0, 32);
  const std::string_view netlist = input.substr(answers.size());
  for (int combination = 0; combination < 8; ++combination) {
    const ConversionOptions options{(combination & 1) != 0, (combination & 2) != 0,
                                    (combination & 4) != 0};
    MemorySource bytes(netlist);
    TextReader source(bytes, 1 + size % 64);
    MemorySink sink;
    TextWriter target(sink, 1 + size % 128);
    FuzzChooser chooser(answers);
    CheckedDiagnostics diagnostics;
    ConvertNetlist(source, target, options, chooser, diagnostics);
    target.Flush();
    if (!options.WriteComponents && !options.WriteNets && !sink.bytes().empty()) std::abort();
  }
  MemorySource bytes(netlist);
  TextReader lines(bytes);
  std::string_view line;
  while (lines.ReadLine(line)) CheckPinWriter(line);
  return 0;
}
