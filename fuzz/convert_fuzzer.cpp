// Feeds arbitrary bytes to the converter as the source netlist, with every
// combination of options and a chooser that answers texts taken from the
// input and now and then stops, all in memory. Checks the converter's target
// and prompts against the plain conversion of tests/reference, and that the
// source check's reports name lines of the source in order; half the inputs
// are converted against a library of the input's own pads, which must leave
// the target and the prompts the plain ones. Each input also checks one part
// against its plain twin, in turn by its length: the text reader's lines
// against a plain split, the fast pin scan on every line, the designator
// register against a plain map, the pad index against the search through
// the pads, or the pin pre-read against a plain set of every pin.
// Seeds: fuzz/seeds/convert.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/warning_words.h"
#include "conversion/convert_netlist.h"
#include "conversion/designator_register.h"
#include "conversion/pad_index.h"
#include "conversion/pads_reader.h"
#include "conversion/pin_token_scan.h"
#include "conversion/pin_usage.h"
#include "platform/byte_stream.h"
#include "platform/text_reader.h"
#include "reference/reference_designators.h"
#include "reference/reference_lines.h"
#include "reference/reference_pin_usage.h"
#include "reference_oracle.h"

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
    prompts.append(question.prompt).append(1, '\n');
    return answers_.Next();
  }

  std::string prompts;  // each ending in a line feed

 private:
  Answers answers_;
};

// Reports must name lines of the source, each kind in the order of its
// lines, and carry the texts their words name. A pin whose component is answered only after
// it, in a later parts section, has its missing pad told at the end, after
// those of later lines.
class CheckedDiagnostics final : public SourceDiagnostics {
 public:
  explicit CheckedDiagnostics(std::size_t lines) : lines_(lines) {}

  void Report(const SourceDiagnostic& diagnostic) override {
    std::size_t& last = last_[static_cast<std::size_t>(diagnostic.problem)];
    if (cli::SourceWarningWords(diagnostic).empty() || diagnostic.line > lines_ ||
        (diagnostic.texts.empty() && !diagnostic.tally &&
         diagnostic.problem != SourceProblem::NoSections) ||
        (diagnostic.line < last && diagnostic.problem != SourceProblem::MissingPad))
      std::abort();
    last = diagnostic.line;
    ++reports;
  }
  std::size_t reports = 0;

 private:
  std::size_t lines_;
  std::array<std::size_t, kSourceProblemKinds> last_{};
};

// Each token of a line as the conversion's pin scan finds it, against the
// plain scan: where it starts, its size and its dot. The line is scanned
// where it ends its memory, and as a reader gives it, followed by bytes
// that are no part of it: `past`, blanks and dots among them.
bool ScansAgree(std::string_view line, std::string_view past) {
  std::vector<std::size_t> plain;
  const auto into = [](std::string_view of, std::vector<std::size_t>& found) {
    return [of, &found](std::string_view token, std::size_t dot) {
      found.insert(found.end(),
                   {static_cast<std::size_t>(token.data() - of.data()), token.size(), dot});
    };
  };
  pin_token_scan::Plain(line, into(line, plain));
  std::vector<std::size_t> ending;
  pin_token_scan::Scan(line, into(line, ending));
  std::string read(line);
  for (std::size_t at = 0; at < TextReader::kReadablePastLine; ++at)
    read += at < past.size() ? past[at] : " .\t"[at % 3];
  const std::string_view given(read.data(), line.size());
  std::vector<std::size_t> padded;
  pin_token_scan::Scan<TextReader::kReadablePastLine>(given, into(given, padded));
  return ending == plain && padded == plain;
}

// The designator register against its plain reference: every third line's
// first token declared, every dotted token's designator used, and found
// once used.
bool RegisterAgrees(const std::vector<std::string_view>& lines) {
  DesignatorRegister designators;
  test::ReferenceRegister plain;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::size_t number = at + 1;
    bool first = true;
    pin_token_scan::Plain(lines[at], [&](std::string_view token, std::size_t dot) {
      if (first && number % 3 == 0 &&
          designators.Declare(token, number) != plain.Declare(std::string(token), number))
        std::abort();
      first = false;
      if (dot == std::string_view::npos) return;
      designators.Use(token.substr(0, dot), token, number);
      if (designators.Find(token.substr(0, dot)) == DesignatorRegister::kNone) std::abort();
      plain.Use(std::string(token.substr(0, dot)), std::string(token), number);
    });
  }
  return test::UnknownsOf(designators) == plain.Unknowns();
}

// A text without its first byte; empty for an empty one.
std::string_view Tail(std::string_view text) { return text.substr(text.empty() ? 0 : 1); }

// A footprint whose pads are the texts after the first "." of every
// token of the lines, and some of their prefixes, as a library would give
// them.
Footprint PadsOf(const std::vector<std::string_view>& lines) {
  Footprint footprint("DIP14");
  for (const std::string_view line : lines) {
    pin_token_scan::Plain(line, [&](std::string_view token, std::size_t dot) {
      if (dot == std::string_view::npos) return;
      const std::string_view pad = token.substr(dot + 1);
      if (token.size() % 3 != 0)
        footprint.pads.push_back({13, 0, 0, 60, 60, 32, 1, 0, std::string(pad)});
      if (token.size() % 2 == 0)
        footprint.pads.push_back({13, 0, 0, 60, 60, 32, 1, 0, std::string(Tail(pad))});
    });
  }
  return footprint;
}

// The pad index against the search through the pads, for every pad text
// of the lines.
bool PadsAgree(const std::vector<std::string_view>& lines) {
  const Footprint footprint = PadsOf(lines);
  const PadIndex index(footprint);
  bool agree = true;
  for (const std::string_view line : lines) {
    pin_token_scan::Plain(line, [&](std::string_view token, std::size_t dot) {
      const std::string_view pad = dot == std::string_view::npos ? token : token.substr(dot + 1);
      agree = agree && index.Holds(pad) == footprint.HasPad(pad) &&
              index.Holds(Tail(pad)) == footprint.HasPad(Tail(pad)) &&
              index.HoldsRead(pad) == footprint.HasPad(pad);
    });
  }
  return agree;
}

// The library the chooser's "dip14" answer finds, with the input's pads,
// and a bare name.
std::vector<FootprintEntry> LibraryOf(const std::vector<std::string_view>& lines) {
  return {{"DIP14       ", std::make_shared<const Footprint>(PadsOf(lines))}, {"DIP16 BARE  "}};
}

constexpr std::size_t kBuffer = 1024;

// One input in sixteen, picked by its length, is read ahead and written
// behind, on threads of their own, as ferrovane-cli converts a file. The
// helpers split and write with the same code as in place, so the others
// lose nothing, and starting threads under the sanitizers costs many times
// a conversion: with every other input threaded, 344 inputs a second ran.
bool Threaded(std::string_view netlist) { return (netlist.size() / 16) % 16 == 1; }

// The pin pre-read against the plain one, both hearing the same reader:
// every designator's pins, in the order of first use, and no others.
bool PinUsageAgrees(std::string_view netlist) {
  MemorySource bytes(netlist);
  TextReader source(bytes, kBuffer);
  PinUsage usage;
  test::ReferencePinUsage plain;
  ReadPadsNetlist(source, {&usage, &plain});
  for (const auto& [designator, pins] : plain.pins)
    if (usage.PinsOf(designator) != pins) return false;
  return usage.designators() == plain.pins.size();
}

// The reader's lines, as read with kBuffer and as read with a buffer of a
// few bytes, in place (and ahead where Threaded), against the plain split:
// its scan for line ends must agree wherever a line starts and however the
// buffer cuts it.
bool LinesAgree(std::string_view netlist, const std::vector<std::string_view>& read) {
  const std::vector<std::string> plain = test::ReferenceLines(netlist);
  if (!std::equal(read.begin(), read.end(), plain.begin(), plain.end())) return false;
  for (const TextReader::Reading reading :
       {TextReader::Reading::InPlace, TextReader::Reading::Ahead}) {
    if (reading == TextReader::Reading::Ahead && !Threaded(netlist)) continue;
    MemorySource bytes(netlist);
    TextReader reader(bytes, 1 + netlist.size() % 97, {}, reading);
    std::string_view line;
    std::size_t count = 0;
    while (reader.ReadLine(line)) {
      if (count == plain.size() || line != plain[count]) return false;
      ++count;
    }
    if (count != plain.size()) return false;
  }
  return true;
}

// The parts of the conversion beside the whole, each against its plain
// twin: one of them for each input, picked by its length, as each costs
// about as much as a conversion under the sanitizers. Each is still tried
// more often a second than when every input ran them all.
bool PartsAgree(std::string_view netlist, const std::vector<std::string_view>& lines) {
  switch ((netlist.size() / 16) % 5) {
    case 0:
      return LinesAgree(netlist, lines);
    case 1:
      for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::string_view past = at + 1 < lines.size() ? lines[at + 1] : netlist;
        if (!ScansAgree(lines[at], past)) return false;
      }
      return true;
    case 2:
      return RegisterAgrees(lines);
    case 3:
      return PadsAgree(lines);
    default:
      return PinUsageAgrees(netlist);
  }
}

// One conversion of the netlist by `combination` (bits 0 to 2 the options,
// bit 3 small buffers), listening or not; answers the target.
std::string Convert(std::string_view netlist, std::size_t lines, int combination, bool listening,
                    const std::vector<FootprintEntry>* library, ConversionResult& result,
                    std::string& prompts) {
  const ConversionOptions options{(combination & 1) != 0, (combination & 2) != 0,
                                  (combination & 4) != 0};
  // Small buffers now and then, so that lines cross buffer boundaries.
  // Buffers of a page at most: larger ones cost more to allocate under the
  // sanitizers than the whole conversion.
  const bool small = (combination & 8) != 0;
  const bool threads = Threaded(netlist);
  MemorySource bytes(netlist);
  TextReader source(bytes, small ? 1 + netlist.size() % 64 : kBuffer, {},
                    threads ? TextReader::Reading::Ahead : TextReader::Reading::InPlace);
  MemorySink sink;
  TextWriter target(sink, small ? 1 + netlist.size() % 128 : kBuffer,
                    threads ? TextWriter::Writing::Behind : TextWriter::Writing::InPlace);
  FuzzChooser chooser(netlist);
  CheckedDiagnostics diagnostics(lines);
  IgnoredDiagnostics ignored;
  result =
      ConvertNetlist(source, target, options, chooser,
                     listening ? static_cast<SourceDiagnostics&>(diagnostics) : ignored, library);
  target.Flush();
  prompts = std::move(chooser.prompts);
  return sink.bytes();
}

}  // namespace

// Every run allocates a few buffers and strings. AddressSanitizer would fill
// each new block and keep 256 MB of freed ones out of use, so that every run
// touches fresh pages: that cost more than the conversions themselves. A
// smaller quarantine still outlives many runs.
extern "C" const char* __asan_default_options() {
  return "max_malloc_fill_size=0:quarantine_size_mb=16";
}

// libFuzzer's entropic schedule looks each feature a run reaches up in its
// list of the rarest while the feature has been seen fewer than 255 times:
// with the thousands of features each input here reaches, that search cost
// more than the input's own checks. A feature seen 32 times is no longer
// rare. A threshold given on the command line still holds, as it comes later.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> arguments;
  static char threshold[] = "-entropic_feature_frequency_threshold=32";
  arguments.assign(*argv, *argv + *argc);
  arguments.insert(arguments.begin() + (*argc > 0 ? 1 : 0), threshold);
  arguments.push_back(nullptr);
  *argc += 1;
  *argv = arguments.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view netlist(reinterpret_cast<const char*>(data), size);
  // The lines, held one after the other in one string, and bytes after
  // them that can be read, as a reader's lines have: they take no more
  // room than the input and those bytes, so the views stay valid.
  std::string held;
  held.reserve(size + TextReader::kReadablePastLine);
  std::vector<std::string_view> lines;
  // One combination of options per input, picked by its length: the
  // fuzzer's mutations reach them all, and each input runs fast. Bit 3 also
  // leaves the reports unheard: the target must not depend on them.
  const int combination = static_cast<int>(size % 16);
  const bool listening = (combination & 8) == 0;
  {
    MemorySource bytes(netlist);
    TextReader reader(bytes, kBuffer);
    std::string_view line;
    while (reader.ReadLine(line)) {
      const std::size_t at = held.size();
      held.append(line);
      lines.push_back(std::string_view(held).substr(at));
    }
    held.append(TextReader::kReadablePastLine, '.');
  }
  if (!PartsAgree(netlist, lines)) std::abort();
  // Half the inputs (every other 256 lengths) against a library of the
  // input's own pads: the checks then hear more, and the target and the
  // prompts must still be the plain conversion's.
  std::vector<FootprintEntry> library;
  if ((size / 256) % 2 != 0) library = LibraryOf(lines);
  ConversionResult result;
  std::string prompts;
  const std::string target = Convert(netlist, lines.size(), combination, listening,
                                     library.empty() ? nullptr : &library, result, prompts);

  Answers answers(netlist);
  std::string referencePrompts;
  const auto expected = fuzz::PlainConversion(
      lines, {(combination & 1) != 0, (combination & 2) != 0, (combination & 4) != 0},
      [&](const std::string& prompt) {
        referencePrompts.append(prompt).append(1, '\n');
        return answers.Next();
      });
  if (target != expected.target || prompts != referencePrompts ||
      (result == ConversionResult::Stopped) != expected.stopped)
    std::abort();
  return 0;
}
