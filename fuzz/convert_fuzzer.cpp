// Feeds arbitrary bytes to the converter as the source netlist, with every
// combination of options and a chooser that answers texts taken from the
// input and now and then stops, all in memory. Checks the converter's target
// against the plain conversion of tests/reference, and the fast pin writer
// against the plain pin loop on every line. Seeds: fuzz/seeds/convert.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "conversion/convert_netlist.h"
#include "conversion/netlist_line.h"
#include "platform/byte_stream.h"
#include "reference/reference_convert.h"
#include "reference/reference_pins.h"

namespace {

using namespace ferrovane;

// The answers come out of the input itself, so that a seed is a netlist and
// nothing else: answer k is a few bytes from a place that k picks. When the
// input's length says so, the chooser stops at one of the first components.
class Answers {
 public:
  explicit Answers(std::string_view input)
      : input_(input), stopAt_(input.size() % 3 == 0 ? input.size() % 7 : SIZE_MAX) {}

  std::optional<std::string> Next() {
    const std::size_t k = asked_++;
    if (k == stopAt_) return std::nullopt;
    if (input_.empty() || k % 4 == 0) return std::string("dip14       ");
    const std::size_t at = (k * 131) % input_.size();
    const std::size_t length = static_cast<unsigned char>(input_[at]) % 16;
    return std::string(input_.substr(at, length));
  }

 private:
  std::string_view input_;
  std::size_t stopAt_;
  std::size_t asked_ = 0;
};

class FuzzChooser final : public FootprintChooser {
 public:
  explicit FuzzChooser(std::string_view input) : answers_(input) {}

  std::optional<std::string> ChooseFootprint(const FootprintQuestion& question) override {
    prompts.emplace_back(question.prompt);
    return answers_.Next();
  }

  std::vector<std::string> prompts;

 private:
  Answers answers_;
};

// Reports must name lines of the source, each kind in the order of its
// lines, and carry a message.
class CheckedDiagnostics final : public SourceDiagnostics {
 public:
  explicit CheckedDiagnostics(std::size_t lines) : lines_(lines) {}

  void Report(const SourceDiagnostic& diagnostic) override {
    std::size_t& last = last_[static_cast<std::size_t>(diagnostic.problem)];
    if (diagnostic.message.empty() || diagnostic.line > lines_ || diagnostic.line < last)
      std::abort();
    last = diagnostic.line;
    ++reports;
  }
  std::size_t reports = 0;

 private:
  std::size_t lines_;
  std::array<std::size_t, kSourceProblemKinds> last_{};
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

// One conversion of the netlist by `combination` (bits 0 to 2 the options,
// bit 3 small buffers), listening or not; answers the target.
std::string Convert(std::string_view netlist, std::size_t lines, int combination, bool listening,
                    ConversionResult& result, std::vector<std::string>& prompts) {
  const ConversionOptions options{(combination & 1) != 0, (combination & 2) != 0,
                                  (combination & 4) != 0};
  // Small buffers now and then, so that lines cross buffer boundaries;
  // otherwise buffers that hold the whole input.
  const bool small = (combination & 8) != 0;
  MemorySource bytes(netlist);
  TextReader source(bytes, small ? 1 + netlist.size() % 64 : 1 + netlist.size());
  MemorySink sink;
  TextWriter target(sink, small ? 1 + netlist.size() % 128 : 64 + 4 * netlist.size());
  FuzzChooser chooser(netlist);
  CheckedDiagnostics diagnostics(lines);
  IgnoredDiagnostics ignored;
  result = ConvertNetlist(source, target, options, chooser,
                          listening ? static_cast<SourceDiagnostics&>(diagnostics) : ignored);
  target.Flush();
  prompts = std::move(chooser.prompts);
  return sink.bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view netlist(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  {
    MemorySource bytes(netlist);
    TextReader reader(bytes, 1 + size);
    std::string_view line;
    while (reader.ReadLine(line)) {
      CheckPinWriter(line);
      lines.emplace_back(line);
    }
  }
  // One combination of options per input, picked by its length: the
  // fuzzer's mutations reach them all, and each input runs fast.
  const int combination = static_cast<int>(size % 16);
  ConversionResult result, quietResult;
  std::vector<std::string> prompts, quietPrompts;
  const std::string target = Convert(netlist, lines.size(), combination, true, result, prompts);
  // Listening or not, the target is the same.
  if (Convert(netlist, lines.size(), combination ^ 8, false, quietResult, quietPrompts) != target ||
      quietResult != result || quietPrompts != prompts)
    std::abort();

  Answers answers(netlist);
  std::vector<std::string> referencePrompts;
  const auto expected = test::ReferenceConvert(
      lines, {(combination & 1) != 0, (combination & 2) != 0, (combination & 4) != 0},
      [&](const std::string& prompt) {
        referencePrompts.push_back(prompt);
        return answers.Next();
      });
  if (target != expected.target || prompts != referencePrompts ||
      (result == ConversionResult::Stopped) != expected.stopped)
    std::abort();
  return 0;
}
