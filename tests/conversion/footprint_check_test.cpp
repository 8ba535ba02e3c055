// The footprints chosen, checked against the libraries read: footprints no
// library holds, pins their footprint has no pad for.
#include "conversion/footprint_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/warning_words.h"
#include "conversion/convert_netlist.h"
#include "conversion/convert_netlist_files.h"
#include "platform/byte_stream.h"
#include "support/case_name.h"
#include "support/scripted_chooser.h"
#include "support/test_files.h"

namespace ferrovane {
namespace {

using Lines = std::vector<std::string>;
using Answers = std::vector<std::optional<std::string>>;

std::shared_ptr<const Footprint> WithPads(const std::string& name, const Lines& designators) {
  auto footprint = std::make_shared<Footprint>(name);
  for (const auto& designator : designators)
    footprint->pads.push_back({layer::kMultiLayer, 0, 0, 60, 60, 32, 1, 0, designator});
  return footprint;
}

// As the reader lists them: padded names, the footprints behind them; a
// name without a drawing as a library without an index gives it.
std::vector<FootprintEntry> Library() {
  return {{"DIP14       ", WithPads("DIP14", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                              "11", "12", "13", "14"})},
          {"SOT23       ", WithPads("SOT23", {"B", "C", "E"})},
          {"AXIAL0.4    ", WithPads("AXIAL0.4", {"1", "2"})},
          {"DIP16 BARE  "}};
}

// The footprint check's reports, "line: message"; the source check's are
// tested on their own.
class RecordedDiagnostics final : public SourceDiagnostics {
 public:
  void Report(const SourceDiagnostic& diagnostic) override {
    if (diagnostic.problem != SourceProblem::FootprintNotInLibrary &&
        diagnostic.problem != SourceProblem::MissingPad)
      return;
    lines.push_back(std::to_string(diagnostic.line) + ": " + cli::SourceWarningWords(diagnostic));
  }
  Lines lines;
};

// Converts the netlist, with the library above unless told not to, into a
// target that is thrown away.
void ConvertChecked(const std::string& netlist, FootprintChooser& chooser,
                    SourceDiagnostics& diagnostics, ConversionOptions options = {},
                    bool withLibrary = true) {
  MemorySource bytes(netlist);
  TextReader source(bytes);
  MemorySink sink;
  TextWriter target(sink);
  const auto library = Library();
  ConvertNetlist(source, target, options, chooser, diagnostics, withLibrary ? &library : nullptr);
}

Lines CheckReports(const std::string& netlist, const Answers& answers,
                   ConversionOptions options = {}) {
  test::ScriptedChooser chooser(answers);
  RecordedDiagnostics reports;
  ConvertChecked(netlist, chooser, reports, options);
  return reports.lines;
}

struct CheckCase {
  const char* name;
  std::string source;
  Answers answers;
  Lines reports;  // "line: message"
  ConversionOptions options = {};
};

class FootprintCheckCase : public testing::TestWithParam<CheckCase> {};

TEST_P(FootprintCheckCase, NamesTheLines) {
  const auto& c = GetParam();
  EXPECT_EQ(CheckReports(c.source, c.answers, c.options), c.reports);
}

const std::string kBoard =
    "*PADS-PCB*\r\n*PART*\r\nU1 74LS00\r\nQ1 BC847\r\nR1 10K\r\n*NET*\r\n"
    "*SIGNAL* GND\r\nU1.7 Q1.E R1.2\r\n*SIGNAL* VCC\r\nU1.14 R1.1\r\n*END*\r\n";

INSTANTIATE_TEST_SUITE_P(
    Boards, FootprintCheckCase,
    testing::Values(
        // Library names are padded, typed ones lower case: neither matters.
        CheckCase{"FitsSilently", kBoard, {"DIP14       ", "sot23", "Axial0.4 wide"}, {}},
        CheckCase{"FootprintInNoLibrary",
                  kBoard,
                  {"DIP14", "SOT-23", "axial0.4"},
                  {"4: \"Q1 BC847\" is given the footprint \"SOT-23\", which no library read "
                   "holds"}},
        // The pin is the text after the first ".", compared exactly; each
        // pin written is told, also a second time in another net.
        CheckCase{"PinsWithoutAPad",
                  "*PART*\r\nU1 74LS00\r\nQ1 BC847\r\n*NET*\r\n*SIGNAL* A\r\nU1.16 Q1.e "
                  "Q1.B\r\n*SIGNAL* B\r\nU1.1.2 U1.16 U1.1\r\n",
                  {"dip14", "SOT23"},
                  {"6: \"U1.16\" is a pin of \"U1\", whose footprint \"DIP14\" has no pad \"16\"",
                   "6: \"Q1.e\" is a pin of \"Q1\", whose footprint \"SOT23\" has no pad \"e\"",
                   "8: \"U1.1.2\" is a pin of \"U1\", whose footprint \"DIP14\" has no pad "
                   "\"1.2\"",
                   "8: \"U1.16\" is a pin of \"U1\", whose footprint \"DIP14\" has no pad "
                   "\"16\""}},
        // A name without a drawing is held, and has no pads to check; a
        // footprint that no library holds is told once, not for its pins.
        CheckCase{"BareNameAndUnknownFootprintHaveNoPadsToCheck",
                  "*PART*\r\nU1 X\r\nU2 Y\r\n*NET*\r\n*SIGNAL* A\r\nU1.99 U2.99\r\n",
                  {"dip16", "DIP99"},
                  {"3: \"U2 Y\" is given the footprint \"DIP99\", which no library read holds"}},
        CheckCase{"EmptyFootprint",
                  "*PART*\r\nU1 X\r\n*NET*\r\n*SIGNAL* A\r\nU1.1\r\n",
                  {" dip14"},
                  {"2: \"U1 X\" is given the footprint \"\", which no library read holds"}},
        // Nets before the parts: their pins are checked at the end.
        CheckCase{"NetsBeforeTheParts",
                  "*NET*\r\n*SIGNAL* A\r\nU1.15 R1.1\r\n*SIGNAL* B\r\nU1.1 R1.3 X9.1\r\n"
                  "*PART*\r\nU1 X\r\nR1 Y\r\n*END*\r\n",
                  {"DIP14", "AXIAL0.4"},
                  {"3: \"U1.15\" is a pin of \"U1\", whose footprint \"DIP14\" has no pad \"15\"",
                   "5: \"R1.3\" is a pin of \"R1\", whose footprint \"AXIAL0.4\" has no pad "
                   "\"3\""}},
        // A "*CONNECTION*" section's pairs write each pin once, and so tell
        // it once; U1-16 is the same pin as U1.16.
        CheckCase{"ConnectionPairsOnce",
                  "*PART*\r\nU1 X\r\nR1 Y\r\n*CONNECTION*\r\n*SIGNAL* A\r\nU1.16 R1.1\r\n"
                  "R1.1 U1.16\r\nU1.16 U1-16\r\n",
                  {"DIP14", "AXIAL0.4"},
                  {"6: \"U1.16\" is a pin of \"U1\", whose footprint \"DIP14\" has no pad "
                   "\"16\""}},
        // A designator given twice keeps its first footprint for its pins.
        CheckCase{"DesignatorGivenTwice",
                  "*PART*\r\nU1 X\r\nU1 Y\r\n*NET*\r\n*SIGNAL* A\r\nU1.B U1.1\r\n",
                  {"DIP14", "SOT23"},
                  {"6: \"U1.B\" is a pin of \"U1\", whose footprint \"DIP14\" has no pad \"B\""}},
        // Without nets no pin is written; without components nothing is
        // chosen, so nothing is checked.
        CheckCase{"NetsNotWritten",
                  "*PART*\r\nU1 X\r\n*NET*\r\n*SIGNAL* A\r\nU1.16\r\n",
                  {"DIP99"},
                  {"2: \"U1 X\" is given the footprint \"DIP99\", which no library read holds"},
                  {true, false}},
        CheckCase{"ComponentsNotWritten",
                  "*NET*\r\n*SIGNAL* A\r\nU1.16\r\n*PART*\r\nU1 X\r\n",
                  {"DIP14"},
                  {},
                  {false, true}},
        // A stopped conversion writes no block for the component it stops
        // at, and has no end to check the nets before it at.
        CheckCase{"Stopped",
                  "*NET*\r\n*SIGNAL* A\r\nU1.16\r\n*PART*\r\nU1 X\r\nU2 Y\r\n",
                  {"DIP14"},
                  {}}),
    test::CaseName<CheckCase>);

TEST(FootprintCheck, WithTheMapsAnswersAndTheDecals) {
  // The check hears the answer whatever gave it: here the decal, split off.
  class DecalChooser final : public FootprintChooser {
   public:
    std::optional<std::string> ChooseFootprint(const FootprintQuestion& question) override {
      return std::string(question.decal);
    }
  } chooser;
  RecordedDiagnostics reports;
  ConversionOptions options;
  options.SplitDecals = true;
  ConvertChecked(
      "*PART*\r\nU1 74HC00@DIP14\r\nU2 74HC04@SO14\r\n*NET*\r\n*SIGNAL* A\r\n"
      "U1.15 U2.1\r\n",
      chooser, reports, options);
  EXPECT_EQ(reports.lines,
            (Lines{"3: \"U2 74HC04@SO14\" is given the footprint \"SO14\", which no library read "
                   "holds",
                   "6: \"U1.15\" is a pin of \"U1\", whose footprint \"DIP14\" has no pad "
                   "\"15\""}));
}

TEST(FootprintCheck, NoLibraryOrNoOneListeningChecksNothing) {
  const std::string netlist = "*PART*\r\nU1 X\r\n*NET*\r\n*SIGNAL* A\r\nU1.16\r\n";
  for (const bool withLibrary : {false, true}) {
    test::ScriptedChooser chooser({"DIP99"});
    RecordedDiagnostics reports;
    ConvertChecked(netlist, chooser, reports, {}, withLibrary);
    EXPECT_EQ(reports.lines.size(), withLibrary ? 1u : 0u);
  }
}

// The source check and the footprint check both warn of pins; their
// warnings come in the order of the tokens, whichever check gives them.
TEST(FootprintCheck, WarningsOfBothChecksInTheOrderOfTheTokens) {
  class Problems final : public SourceDiagnostics {
   public:
    void Report(const SourceDiagnostic& diagnostic) override {
      kinds.push_back(diagnostic.problem);
    }
    std::vector<SourceProblem> kinds;
  } problems;
  test::ScriptedChooser chooser({"DIP14"});
  ConvertChecked("*PART*\r\nU1 X\r\n*NET*\r\n*SIGNAL* A\r\nU1.99 JUNK U1.1\r\n", chooser, problems);
  EXPECT_EQ(problems.kinds,
            (std::vector<SourceProblem>{SourceProblem::MissingPad, SourceProblem::PinWithoutDot}));
}

// Past the first few of a kind, the command-line companion only counts: the
// check then builds no message, and what is shown is as before.
TEST(FootprintCheck, PastTheShownReportsOnlyCounted) {
  std::string netlist = "*PART*\r\nU1 X\r\n*NET*\r\n*SIGNAL* A\r\n";
  for (int pin = 11; pin <= 20; ++pin) netlist += "U1." + std::to_string(pin) + "\r\n";
  class Shown final : public SourceDiagnostics {
   public:
    void Report(const SourceDiagnostic& diagnostic) override {
      lines.push_back(std::to_string(diagnostic.line) + ": " + cli::SourceWarningWords(diagnostic));
    }
    Lines lines;
  } shown;
  LimitedDiagnostics limited(shown);
  EXPECT_TRUE(limited.NeedsMessage(SourceProblem::MissingPad));
  test::ScriptedChooser chooser({"DIP14"});
  ConvertChecked(netlist, chooser, limited);
  EXPECT_FALSE(limited.NeedsMessage(SourceProblem::MissingPad));
  EXPECT_TRUE(limited.NeedsMessage(SourceProblem::UnknownComponent));
  limited.Finish();
  EXPECT_EQ(shown.lines,
            (Lines{"9: \"U1.15\" is a pin of \"U1\", whose footprint \"DIP14\" has no pad \"15\"",
                   "10: \"U1.16\" is a pin of \"U1\", whose footprint \"DIP14\" has no pad \"16\"",
                   "11: \"U1.17\" is a pin of \"U1\", whose footprint \"DIP14\" has no pad \"17\"",
                   "0: 6 pins without a pad in their footprint in all; 3 more not shown"}));
  EXPECT_EQ(limited.total(), 6u);
}

// Records the pins each question carries.
class PinsRecorder final : public FootprintChooser {
 public:
  std::optional<std::string> ChooseFootprint(const FootprintQuestion& question) override {
    pins.push_back(question.pins ? std::optional<Lines>(*question.pins) : std::nullopt);
    return std::string("DIP14");
  }
  std::vector<std::optional<Lines>> pins;
};

constexpr std::string_view kNetsFirst =
    "*NET*\r\n*SIGNAL* A\r\nU1.7 U2.1\r\n*SIGNAL* B\r\nU1.14 U1.7 U1.x\r\n"
    "*PART*\r\nU1 X\r\nU2 Y\r\nR1 Z\r\n";

// The desktop program's conversion: the source read for its pins before the
// first question, the library given, as Process Netlist sets them.
TEST(ConvertNetlistFiles, PinsReadFirstAndTheLibraryChecked) {
  test::TempDir dir;
  const std::string source = dir.File("in.net"), target = dir.File("out.net");
  test::WriteBytes(source, kNetsFirst);
  NetlistFileConversion conversion;
  conversion.source = {source, nullptr};
  conversion.target = {target, nullptr};
  conversion.readPinsFirst = true;
  const auto library = Library();
  conversion.library = &library;
  PinsRecorder chooser;
  RecordedDiagnostics reports;
  EXPECT_EQ(ConvertNetlistFiles(conversion, chooser, reports), ConversionResult::Completed);
  EXPECT_EQ(chooser.pins,
            (std::vector<std::optional<Lines>>{Lines{"7", "14", "x"}, Lines{"1"}, Lines{}}));
  EXPECT_EQ(reports.lines,
            (Lines{"5: \"U1.x\" is a pin of \"U1\", whose footprint \"DIP14\" has no pad \"x\""}));

  // By default, and for a stream, which cannot be read twice: no pins.
  conversion.readPinsFirst = false;
  chooser.pins.clear();
  ConvertNetlistFiles(conversion, chooser, reports);
  EXPECT_EQ(chooser.pins, (std::vector<std::optional<Lines>>(3)));
  MemorySource stream(kNetsFirst);
  conversion.source = {"standard input", &stream};
  conversion.readPinsFirst = true;
  chooser.pins.clear();
  ConvertNetlistFiles(conversion, chooser, reports);
  EXPECT_EQ(chooser.pins, (std::vector<std::optional<Lines>>(3)));
}

// A source that cannot be read first fails as the conversion would, before
// the target is created.
TEST(ConvertNetlistFiles, PinsOfAMissingSource) {
  test::TempDir dir;
  NetlistFileConversion conversion;
  conversion.source = {dir.File("missing.net"), nullptr};
  conversion.target = {dir.File("out.net"), nullptr};
  conversion.readPinsFirst = true;
  PinsRecorder chooser;
  IgnoredDiagnostics diagnostics;
  EXPECT_THROW(ConvertNetlistFiles(conversion, chooser, diagnostics), FileError);
  EXPECT_FALSE(std::filesystem::exists(test::PathOf(conversion.target.name)));
  EXPECT_TRUE(chooser.pins.empty());
}

}  // namespace
}  // namespace ferrovane
