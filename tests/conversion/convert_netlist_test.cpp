/*
 * Checks the conversion of a netlist between in-memory or failing streams and compares the target
 * byte for byte. A table gives each source with its options, the footprints a scripted chooser
 * answers and the lines expected; each case runs through the converter and through a plain
 * reference conversion, and both must match the table. Further tests cover the questions asked,
 * small target buffers, failures of either stream, and a file conversion written in place.
 * TextWriter holds text back in a buffer, so tests that own one flush it before they expect the
 * complete target in the sink.
 */
#include "conversion/convert_netlist.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "conversion/convert_netlist_files.h"
#include "platform/byte_stream.h"
#include "platform/file.h"
#include "platform/io_error.h"
#include "reference/reference_convert.h"
#include "support/case_name.h"
#include "support/failing_device.h"
#include "support/sample_netlist.h"
#include "support/scripted_chooser.h"
#include "support/test_files.h"

namespace ferrovane {
namespace {

// Short name for the function that lists the lines of one component; the arguments are designator,
// footprint and part type.
constexpr auto* Block = &test::ComponentBlock;
using test::ExpectedNetlist;
using test::Join;
using Answers = std::vector<std::optional<std::string>>;
using Lines = std::vector<std::string>;

// The order is components, nets, then SplitDecals, which these four constants leave at its
// default. With them an "@" stays in the part type: "R1 RES@0805" is written with RES@0805. A case
// that wants the split gives {true, true, true}, and then "RES@R@0805" is cut at its first "@" and
// leaves RES.
constexpr ConversionOptions kBoth{true, true};
constexpr ConversionOptions kComponentsOnly{true, false};
constexpr ConversionOptions kNetsOnly{false, true};
constexpr ConversionOptions kNeither{false, false};

// The table fills this by position, so a new or moved field shifts the values of each case. Fields
// with a default belong at the end, where cases may leave them out.
struct ConversionCase {
  const char* name;
  std::string source;
  ConversionOptions options;
  // Footprints in the order the components are asked for; nullopt refuses one, which stops the
  // conversion there.
  Answers answers;
  // The target's lines without their line ends. For a stopped case this is what was written before
  // the stop.
  Lines written;
  // Number of questions, counting the one refused: StopAtFirstComponent asks 1. An empty line
  // among the parts asks nothing, but a line of blanks alone asks 1 and gives a component without
  // a name.
  std::size_t asked;
  ConversionResult result = ConversionResult::Completed;
};

// Kept apart from the shared sample: the README's example of the two
// formats, with its one component answered once.
const std::string kExample =
    "*PART*\r\nU1 74LS00\r\n*NET*\r\n*SIGNAL* GND\r\nU1.7 U2.7\r\n*END*\r\n";
// A net block is "(", the net's name, one pin to a line and ")". The "." between designator and
// pin becomes "-", so U1.7 is expected as U1-7.
const Lines kExampleNets{"(", "GND", "U1-7", "U2-7", ")"};
// Padded with blanks to twelve characters, as the library command lists a name. The blanks must
// not reach the target: the name is cut at the first one and put in upper case, which leaves
// DIP14.
const std::string kLibraryName = "dip14       ";

class ConvertNetlistCase : public testing::TestWithParam<ConversionCase> {};

// Runs each case twice, through ConvertNetlist and through the reference. Holding both to the same
// table keeps the reference fit to be compared with, and a rule changed in only one of them fails
// here.
TEST_P(ConvertNetlistCase, WritesExpectedTarget) {
  const auto& c = GetParam();
  MemorySource bytes(c.source);
  TextReader source(bytes);
  MemorySink sink;
  TextWriter target(sink);
  test::ScriptedChooser chooser(c.answers);

  EXPECT_EQ(ConvertNetlist(source, target, c.options, chooser), c.result);
  // The end of the target may still be in the writer's buffer; without this the sink could lack
  // the last lines. A stopped conversion is flushed too, since what it wrote before counts as its
  // result.
  target.Flush();
  EXPECT_EQ(sink.bytes(), ExpectedNetlist({c.written}));
  // Catches a question too many or too few, which the target alone may not show: NetsOnlyNeverAsks
  // must finish with no prompt at all.
  EXPECT_EQ(chooser.prompts.size(), c.asked);

  // The plain conversion that the fuzz target checks the converter against
  // gives the same target.
  MemorySource again(c.source);
  // The reference takes lines, not a stream, and the first reader has already used up its source.
  // A second reader splits a fresh one.
  TextReader reader(again);
  std::vector<std::string> read;
  // Each line is copied into a string of its own, so that it does not depend on the reader's
  // buffer once the next line is read.
  for (std::string_view line; reader.ReadLine(line);) read.emplace_back(line);
  // The views are made only after the last line is stored. Made in the loop, they could dangle,
  // because a growing vector moves its strings, and short ones carry their characters with them.
  const std::vector<std::string_view> lines(read.begin(), read.end());
  // A new chooser starts again at the first answer; the other one has handed out its answers to
  // the converter.
  test::ScriptedChooser answers(c.answers);
  const auto reference = test::ReferenceConvert(
      lines, {c.options.WriteComponents, c.options.WriteNets, c.options.SplitDecals},
      [&](const std::string& prompt) {
        // The reference passes only the prompt, so designator and part type are left empty. The
        // script answers by order, and the prompts themselves are compared in
        // AsksWithTheWholeLine.
        return answers.ChooseFootprint({prompt, "", ""});
      });
  EXPECT_EQ(reference.target, ExpectedNetlist({c.written}));
  // The target of a stopped run can equal that of a complete one, as with an empty result, so the
  // outcome is compared separately.
  EXPECT_EQ(reference.stopped, c.result == ConversionResult::Stopped);
}

// Names must be unique and made of letters and digits, because they become part of the test names.
// Some rules are spread over several cases. A word of one character is no pin: in PinSeparators
// "U1.1 X" gives only U1-1 and a line "X" gives nothing, while "**" in
// StarLinesThatAreNoWordsArePins is kept. Repeated pins stay under *NET* but are dropped within a
// net under *CONNECTION*: there "P2.24 U1.15", "U1.15 U1.13" and "U1.13 U1-15" give P2-24, U1-15
// and U1-13. Parts are asked about only where components are written.
INSTANTIATE_TEST_SUITE_P(
    Conversions, ConvertNetlistCase,
    testing::Values(
        ConversionCase{"WorkedExample",
                       kExample,
                       kBoth,
                       {kLibraryName},
                       Join({Block("U1", "DIP14", "74LS00"), kExampleNets}),
                       1},
        ConversionCase{"ComponentsOnly",
                       kExample,
                       kComponentsOnly,
                       {kLibraryName},
                       Block("U1", "DIP14", "74LS00"),
                       1},
        ConversionCase{"NetsOnlyNeverAsks", kExample, kNetsOnly, {}, kExampleNets, 0},
        ConversionCase{"NeitherWritesNothing", kExample, kNeither, {}, {}, 0},
        ConversionCase{"EmptySource", "", kBoth, {}, {}, 0},
        ConversionCase{"NoMarkersGivesEmptyTarget", "U1 7400\r\nU1.1 U2.2\r\n", kBoth, {}, {}, 0},
        ConversionCase{"BareLineFeeds",
                       "*PART*\nU1 74LS00\n*NET*\n*SIGNAL* GND\nU1.7\n",
                       kBoth,
                       {"dip14"},
                       Join({Block("U1", "DIP14", "74LS00"), {"(", "GND", "U1-7", ")"}}),
                       1},
        ConversionCase{"EmptyLineInPartsNotAsked",
                       "*PART*\r\n\r\nU1 X\r\n",
                       kBoth,
                       {"a"},
                       Block("U1", "A", "X"),
                       1},
        ConversionCase{"SpacesOnlyLine", "*PART*\r\n   \r\n", kBoth, {"a"}, Block("", "A", ""), 1},
        // As KiCad's PADS writer starts every part line.
        ConversionCase{
            "BlanksBeforeTheDesignator",
            "*PART*\r\n J2 Connectors:Hirose_DF12-30DP-0.5V\r\n \t R1\t10k\r\n",
            kBoth,
            {"a", "b"},
            Join({Block("J2", "A", "Connectors:Hirose_DF12-30DP-0.5V"), Block("R1", "B", "10k")}),
            2},
        ConversionCase{"DesignatorOnly",
                       "*PART*\r\nU10\r\nU1\r\n",
                       kBoth,
                       {"a", "b"},
                       Join({Block("U10", "A", ""), Block("U1", "B", "")}),
                       2},
        ConversionCase{"TabSeparatesPartType",
                       "*PART*\r\nA1\tunknown\r\nR1 \t 10k\tx\r\n",
                       kBoth,
                       {"a", "b"},
                       Join({Block("A1", "A", "unknown"), Block("R1", "B", "10k")}),
                       2},
        ConversionCase{"PaddedDesignator",
                       "*PART*\r\nR1       RES@0805\r\n",
                       kBoth,
                       {"r0805"},
                       Block("R1", "R0805", "RES@0805"),
                       1},
        ConversionCase{
            "TypedFootprintKeepsLastCharacter",
            "*PART*\r\nU1 A\r\nU2 B\r\nU3 C\r\n",
            kBoth,
            {"DIP14", "so16 wide", ""},
            Join({Block("U1", "DIP14", "A"), Block("U2", "SO16", "B"), Block("U3", "", "C")}),
            3},
        ConversionCase{"OnlyAsciiLettersUpperCased",
                       "*PART*\r\nU1 A\r\n",
                       kBoth,
                       {std::string("d\xE9z-1_") + "q"},
                       Block("U1", "D\xE9Z-1_Q", "A"),
                       1},
        ConversionCase{"SecondPartMarkerAsksNothing",
                       "*PART*\r\n*PART*\r\nU1 X\r\n",
                       kBoth,
                       {"a"},
                       Block("U1", "A", "X"),
                       1},
        ConversionCase{
            "MarkersByTheirFirstWord",
            "*PART*       ITEMS\r\nU1 X\r\n*PART*\tITEMS\r\nU2 Y\r\n*NET* x\r\n"
            "*SIGNAL* A\r\nU1.1\r\n*END*     OF ASCII OUTPUT FILE\r\nU2.2\r\n",
            kBoth,
            {"a", "b"},
            Join({Block("U1", "A", "X"), Block("U2", "B", "Y"), {"(", "A", "U1-1", ")"}}),
            2},
        // As PowerLogic and MultiSIM write it: remarks, "*PART*       ITEMS", pins
        // with a trailing space, and a *MISC* block of attributes after the nets.
        ConversionCase{"PowerPcbShape",
                       "!PADS-POWERPCB-V3.5-MILS! NETLIST FILE FROM POWERLOGIC V3.5\r\n"
                       "*REMARK* Sample -- 7 18 17:45:59 2010\r\n*REMARK*  \r\n\r\n"
                       "*PART*       ITEMS\r\nD1      DO-35\r\nQ1      TO-39\r\n*NET*\r\n"
                       "*SIGNAL* 5\r\nD1.2 Q1.2 \r\n\r\n*SIGNAL* 2\r\nD1.1 Q1.3 \r\n\r\n"
                       "*MISC*      MISCELLANEOUS PARAMETERS\r\n\r\nATTRIBUTE VALUES\r\n{\r\n"
                       "PART D1\r\n{\r\n\"Part Number\" 1N3064\r\n}\r\n}\r\n\r\n"
                       "*END*     OF ASCII OUTPUT FILE\r\n",
                       kBoth,
                       {"do35", "to39"},
                       Join({Block("D1", "DO35", "DO-35"),
                             Block("Q1", "TO39", "TO-39"),
                             {"(", "5", "D1-2", "Q1-2", ")", "(", "2", "D1-1", "Q1-3", ")"}}),
                       2},
        // As PADS Logic writes it: design parameters before the parts, decals
        // after "@", remarks among the attributes after the nets.
        ConversionCase{
            "PadsLogicShape",
            "!PADS-POWERPCB-V9.0-MILS-CP950! NETLIST FILE FROM PADS LOGIC V9.3 \r\n"
            "*PCB*        GENERAL PARAMETERS OF THE PCB DESIGN\r\n\r\nUNITS 0\r\n\r\n"
            "*PART*       ITEMS\r\nC1      CAP-CX02-B@CX02-B\r\nU1      "
            "MC7805BT@TO-220AB\r\n*NET*\r\n*SIGNAL* GND\r\nC1.2 U1.2 \r\n"
            "*SIGNAL* $$$31965\r\nU1.1 \r\nC1.1 \r\n\r\n"
            "*MISC*      MISCELLANEOUS PARAMETERS\r\n\r\n"
            "*REMARK*    PARENT_KEYWORD PARENT_VALUE\r\nLAYER MILS\r\n{\r\n"
            "LAYER 1\r\n}\r\n*MISC*      MISCELLANEOUS PARAMETERS\r\n"
            "PART C1\r\n{\r\n\"Value\" 10uF\r\n}\r\n"
            "*END*     OF ASCII OUTPUT FILE\r\n",
            {true, true, true},
            {"a", "b"},
            Join({Block("C1", "A", "CAP-CX02-B"),
                  Block("U1", "B", "MC7805BT"),
                  {"(", "GND", "C1-2", "U1-2", ")", "(", "$$$31965", "U1-1", "C1-1", ")"}}),
            2},
        // As PHDL writes it: a *CONNECTION* section of chained pairs, lines
        // ending in LF, designators with "/".
        ConversionCase{"PhdlConnectionShape",
                       "!PADS-POWERPCB-V9.0-MILS! NETLIST FILE FROM PADS LOGIC V9.3\n\n*PART*\n"
                       "J1 PJ-002AH-SMT@PJ-002AH-SMT\nPS1/U1 LT3022@LT3022_MSOP16\n\n"
                       "*CONNECTION*\n*SIGNAL* +5V\n J1.1 PS1/U1.9\n PS1/U1.9 PS1/U1.12\n"
                       " PS1/U1.12 PS1/U1.13\n*SIGNAL* gnd\n J1.2 PS1/U1.1\n PS1/U1.1 J1.2\n\n"
                       "*END*\n",
                       kNetsOnly,
                       {},
                       {"(", "+5V", "J1-1", "PS1/U1-9", "PS1/U1-12", "PS1/U1-13", ")", "(", "gnd",
                        "J1-2", "PS1/U1-1", ")"},
                       0},
        // Each pin line once per net block, compared after "." became "-";
        // the next net starts afresh, and *MISC* closes the last one.
        ConversionCase{"ConnectionPinsOncePerNet",
                       "*PART*\r\nP2 HDR\r\nU1 MCU\r\n\r\n*CONNECTION*\r\n*SIGNAL* N1\r\n"
                       "P2.24 U1.15\r\nU1.15 U1.13\r\nU1.13 U1-15\r\n*SIGNAL* N2\r\n"
                       "U1.15 P2.1\r\nP2.1 U1.15 X\r\n*MISC*\r\nRULES_SECTION MILS\r\n"
                       "{\r\n}\r\n*END*\r\n",
                       kNetsOnly,
                       {},
                       {"(", "N1", "P2-24", "U1-15", "U1-13", ")", "(", "N2", "U1-15", "P2-1", ")"},
                       0},
        ConversionCase{"NetSectionKeepsRepeatedPins",
                       "*NET*\r\n*SIGNAL* A\r\nU1.1 U2.1\r\nU2.1 U3.1 U1.1\r\n",
                       kNetsOnly,
                       {},
                       {"(", "A", "U1-1", "U2-1", "U2-1", "U3-1", "U1-1", ")"},
                       0},
        ConversionCase{"RemarksAreNoContent",
                       "*PART*\r\n*REMARK* U9 X\r\nU1 X\r\n*NET*\r\n*SIGNAL* A\r\nU1.1\r\n"
                       "*REMARK* U9.9\r\nU1.2\r\n",
                       kBoth,
                       {"a"},
                       Join({Block("U1", "A", "X"), {"(", "A", "U1-1", "U1-2", ")"}}),
                       1},
        ConversionCase{"SignalOutsideNetsIsNoContent",
                       "*SIGNAL* A\r\nU1.1\r\n*PART*\r\n*SIGNAL* B\r\nU1 X\r\n*NET*\r\n"
                       "*SIGNAL* C\r\nU1.1\r\n*END*\r\n*SIGNAL* D\r\nU2.2\r\n*FOO*\r\n"
                       "*SIGNAL* E\r\nU3.3\r\n",
                       kBoth,
                       {"a"},
                       Join({Block("U1", "A", "X"), {"(", "C", "U1-1", ")"}}),
                       1},
        // A title, a misspelt or lower-case marker, a header: each closes the
        // open net and its lines are passed over up to the next marker.
        ConversionCase{"OtherWordsOpenSectionsPassedOver",
                       "*board.net2*\r\nU0 X\r\n*NET*\r\n*SIGNAL* A\r\nU1.1\r\n*part*\r\n"
                       "U2 X\r\n*CONNNECTION*\r\n*SIGNAL* B\r\nU3.3\r\n*NET*\r\n*SIGNAL* C\r\n"
                       "U4.4\r\n*PADS-PCB*\r\nU5.5\r\n*** x\r\nU6.6\r\n*CONNECTION*\r\nU7.7\r\n",
                       kBoth,
                       {},
                       {"(", "A", "U1-1", ")", "(", "C", "U4-4", ")"},
                       0},
        ConversionCase{"StarLinesThatAreNoWordsArePins",
                       "*NET*\r\n*SIGNAL* A\r\n*X*Y ** *\r\n",
                       kBoth,
                       {},
                       {"(", "A", "*X*Y", "**", ")"},
                       0},
        ConversionCase{"PartMarkerClosesTheOpenNet",
                       "*NET*\r\n*SIGNAL* A\r\nU1.1\r\n*PART*\r\nU2 X\r\n",
                       kBoth,
                       {"f"},
                       Join({{"(", "A", "U1-1", ")"}, Block("U2", "F", "X")}),
                       1},
        ConversionCase{"PartMarkerAfterEndClosesTheOpenNet",
                       "*NET*\r\n*SIGNAL* A\r\nU1.1\r\n*END*\r\n*PART*\r\nU2 X\r\n",
                       kBoth,
                       {"f"},
                       Join({{"(", "A", "U1-1", ")"}, Block("U2", "F", "X")}),
                       1},
        ConversionCase{"SecondNetMarkerIsNoPinLine",
                       "*NET*\r\n*SIGNAL* A\r\n*NET*\r\nU1.1\r\n",
                       kBoth,
                       {},
                       {"(", "A", "U1-1", ")"},
                       0},
        ConversionCase{"NetMarkerEndsPartsWithoutAsking", "*PART*\r\n*NET*\r\n", kBoth, {}, {}, 0},
        ConversionCase{"BareSignalOpensUnnamedNet",
                       "*NET*\r\n*SIGNAL*\r\nU1.1\r\n",
                       kBoth,
                       {},
                       {"(", "", "U1-1", ")"},
                       0},
        ConversionCase{"SignalWithoutBlankIsAPinLine",
                       "*NET*\r\n*SIGNAL* A\r\n*SIGNAL*X\r\n",
                       kBoth,
                       {},
                       {"(", "A", "*SIGNAL*X", ")"},
                       0},
        ConversionCase{"TabAfterSignal",
                       "*NET*\r\n*SIGNAL*\tGND\r\nU1.1\r\n",
                       kBoth,
                       {},
                       {"(", "GND", "U1-1", ")"},
                       0},
        ConversionCase{"NetNameAfterSeveralBlanks",
                       "*NET*\r\n*SIGNAL*  GND\r\n*SIGNAL* \tVCC x\r\n",
                       kBoth,
                       {},
                       {"(", "GND", ")", "(", "VCC", ")"},
                       0},
        ConversionCase{
            "SignalWithOnlySpaces", "*NET*\r\n*SIGNAL*   \r\n", kBoth, {}, {"(", "", ")"}, 0},
        ConversionCase{"PinSeparators",
                       "*NET*\r\n*SIGNAL* N\r\nU1.1  U2.3\r\n U1.1 U2.3\r\nU1.1 X\r\nX\r\n"
                       "U1.1\tU2.1\r\nU1.1 \t U2.2 \r\n\r\n \t \r\n\tU3.1\t\r\nU1.1 \tX\r\n",
                       kBoth,
                       {},
                       {"(", "N", "U1-1", "U2-3", "U1-1", "U2-3", "U1-1", "U1-1", "U2-1", "U1-1",
                        "U2-2", "U3-1", "U1-1", ")"},
                       0},
        ConversionCase{"PinLinesOutsideANetArePassedOver",
                       "*NET*\r\nU1.1 U2.2\r\n*SIGNAL* A\r\nU3.3\r\n*PART*\r\n*NET*\r\nU4.4\r\n",
                       kBoth,
                       {},
                       {"(", "A", "U3-3", ")"},
                       0},
        ConversionCase{"GnetlistShape",
                       "!PADS-POWERPCB-V3.0-MILS!\r\n\r\n*PART*\r\nR1\tunknown\r\n\r\n*NET*\r\n"
                       "*SIGNAL* GND\r\n R1.1 C1.2\r\n\r\n*SIGNAL* OUT\r\n R1.2\r\n\r\n*END*\r\n",
                       kBoth,
                       {"axial0.4"},
                       Join({Block("R1", "AXIAL0.4", "unknown"),
                             {"(", "GND", "R1-1", "C1-2", ")", "(", "OUT", "R1-2", ")"}}),
                       1},
        ConversionCase{"DecalsSplitOffThePartType",
                       "*PART*\r\nU1 74HC00@DIP14\r\nR1 RES@R@0805\r\nC1 CAP\r\nC2 @C0603\r\n",
                       {true, true, true},
                       {"a", "b", "c", "d"},
                       Join({Block("U1", "A", "74HC00"), Block("R1", "B", "RES"),
                             Block("C1", "C", "CAP"), Block("C2", "D", "")}),
                       4},
        ConversionCase{"LastNetClosedAfterEnd",
                       "*NET*\r\n*SIGNAL* A\r\nU1.1\r\n*END*\r\nU9.9 U8.8\r\n*PART*\r\n",
                       kBoth,
                       {},
                       {"(", "A", "U1-1", ")"},
                       0},
        ConversionCase{"NetsAgainAfterEnd",
                       "*NET*\r\n*END*\r\n*NET*\r\n*SIGNAL* B\r\n",
                       kBoth,
                       {},
                       {"(", "B", ")"},
                       0},
        ConversionCase{"CtrlZEndsConversion",
                       "*NET*\r\n*SIGNAL* A\r\nU1.1\x1a\r\n*SIGNAL* B\r\n",
                       kBoth,
                       {},
                       {"(", "A", "U1-1", ")"},
                       0},
        ConversionCase{"StopAtFirstComponent",
                       kExample,
                       kBoth,
                       {std::nullopt},
                       {},
                       1,
                       ConversionResult::Stopped},
        ConversionCase{"StopLeavesNetOpen",
                       "*NET*\r\n*SIGNAL* A\r\nU1.1\r\n*PART*\r\nU1 X\r\nU2 Y\r\n",
                       kBoth,
                       {"ok", std::nullopt},
                       Join({{"(", "A", "U1-1", ")"}, Block("U1", "OK", "X")}),
                       2,
                       ConversionResult::Stopped}),
    test::CaseName<ConversionCase>);

// The table counts questions; this test looks at what they contain. The person asked sees the
// source line unchanged, with its tabs and outer blanks, while the chooser also gets the
// designator and part type already separated, so that it can look them up without parsing the
// prompt.
TEST(ConvertNetlist, AsksWithTheWholeLine) {
  const std::string source = "*PART*\r\nR1\t 10k  extra \r\n J2 CONN\r\n";
  MemorySource bytes(source);
  TextReader reader(bytes);
  MemorySink sink;
  TextWriter target(sink);
  test::ScriptedChooser chooser({"x", "y"});
  ConvertNetlist(reader, target, kBoth, chooser);
  // The second prompt has two blanks before J2: one ends the fixed text, the other begins the
  // source line.
  EXPECT_EQ(chooser.prompts,
            (Lines{" Choose package for R1\t 10k  extra ", " Choose package for  J2 CONN"}));
  // Blanks before the designator are skipped, and the part type is the next word alone: "R1\t 10k
  // extra " gives R1 and 10k, without "extra".
  EXPECT_EQ(chooser.designators, (Lines{"R1", "J2"}));
  EXPECT_EQ(chooser.partTypes, (Lines{"10k", "CONN"}));
}

// The pins of a line go into the target's buffer in one run where the
// buffer has room for all of them, and one by one where it has not; a token
// longer than the 16 bytes copied at once is copied whole. Every buffer
// gives the same target, with the checks hearing the pins and without.
TEST(ConvertNetlist, TargetBufferChangesNoByte) {
  // Stands for a caller that listens to the checks. It keeps only the number of reports, enough to
  // show that the checks ran and that the buffer's size did not alter what they found.
  class Counted final : public SourceDiagnostics {
   public:
    void Report(const SourceDiagnostic&) override { ++reports; }
    int reports = 0;
  };
  // The net line mixes short pins, one of 42 characters, a tab, a double blank, a pin with two
  // dots and the single letter Z. With line ends its five pins take 6, 6, 44, 7 and 6 bytes in the
  // target, 69 together; Z is no pin and takes none.
  const std::string source = "*PART*\r\nU1 X\r\n*NET*\r\n*SIGNAL* N\r\nU1.1 U1.2 " +
                             std::string(40, 'W') + ".3\tU1..4  U9.5 Z\r\n";
  for (const bool listening : {false, true}) {
    std::string first;
    // The large buffer comes first and sets the text the others must match. One byte holds no
    // complete pin; 7 hold a short pin with its line end; 20 hold several short ones but not the
    // long pin's 44; 60 hold the long pin but not the line's 69 bytes. A change to the source line
    // or to the copying should keep sizes on both sides of these limits.
    for (const std::size_t size : {64 * 1024, 1, 7, 20, 60}) {
      MemorySource bytes(source);
      TextReader reader(bytes);
      MemorySink sink;
      TextWriter target(sink, size);
      test::ScriptedChooser chooser({"x"});
      Counted counted;
      IgnoredDiagnostics ignored;
      // The two objects have different types, so one is cast to the base class to give the
      // conditional expression a common type.
      SourceDiagnostics& diagnostics =
          listening ? static_cast<SourceDiagnostics&>(counted) : ignored;
      ConvertNetlist(reader, target, kBoth, chooser, diagnostics);
      target.Flush();
      // Only the first round stores its result, since the text is no longer empty afterwards. It
      // is cleared for each value of listening, so the two settings are not compared with each
      // other here.
      if (first.empty()) first = sink.bytes();
      EXPECT_EQ(sink.bytes(), first) << "buffer of " << size;
      // Neither the long designator nor U9 is in a parts section.
      EXPECT_EQ(counted.reports, listening ? 2 : 0) << "buffer of " << size;
    }
    // Equal results could still be equally wrong, so the pins are also checked against fixed text.
    // Both dots of U1..4 become dashes, and the ")" directly after U9-5 shows that Z was left out.
    EXPECT_NE(first.find("\r\n" + std::string(40, 'W') + "-3\r\nU1--4\r\nU9-5\r\n)"),
              std::string::npos);
  }
}

// A failure to read the source or to write the target ends the conversion
// where it happened, as the I/O error naming the file; what was written
// before stays written.
TEST(ConvertNetlist, ReadAndWriteFailuresLeaveAsIoErrors) {
  // Two nets and no parts: the chooser is never asked, and there is more to convert after the
  // point where either stream fails.
  const std::string source = "*NET*\r\n*SIGNAL* GND\r\nU1.7 U2.7\r\n*SIGNAL* VCC\r\nU1.14\r\n";
  struct Case {
    std::string readable;  // of the source, before reading fails
    std::size_t room;      // of the target, before writing fails
    // The bytes that must have reached the sink when the error arrives, no more and no fewer.
    std::string written;
    int code;
    std::string fileName;
  };
  // The first 20 bytes of the source end with the CR of the GND line, just before its LF. That
  // line is still converted, and the failure comes when more is wanted: 8 bytes are written, "("
  // and GND with their line ends. In the second case the source is whole and the target has room
  // for 9 bytes, so those 8 and the U of U1-7 get in before the disk is full.
  const Case cases[] = {
      {source.substr(0, 20), 1000, "(\r\nGND\r\n", io_code::kSystemError, "in.net"},
      {source, 9, "(\r\nGND\r\nU", io_code::kDiskFull, "out.net"},
  };
  for (const auto& c : cases) {
    test::FailingSource bytes(c.readable, "in.net");
    TextReader reader(bytes);
    test::FailingSink sink(c.room, "out.net");
    // A buffer of 4 bytes makes the text leave during the conversion. With a large one the 8 bytes
    // of the first case would still be waiting when reading fails, and the sink would be empty.
    TextWriter target(sink, 4);
    test::ScriptedChooser chooser({});
    try {
      ConvertNetlist(reader, target, kBoth, chooser);
      // Belongs inside the try block, since a write error may appear only when the buffer is
      // emptied.
      target.Flush();
      // Records the failure without leaving the test, so the bytes written are still compared and
      // the next case still runs.
      ADD_FAILURE() << "the conversion passed over a failure of " << c.fileName;
    } catch (const IoError& error) {
      EXPECT_EQ(error.code(), c.code) << c.fileName;
      // Source and target have different names, so an error that blamed the wrong stream would be
      // noticed.
      EXPECT_EQ(error.fileName(), c.fileName);
    }
    EXPECT_EQ(sink.bytes(), c.written) << c.fileName;
  }
}

// A disk that fills up after the first write: the next write fails.
class FillingSink final : public ByteSink {
 public:
  void WriteAll(const char* data, std::size_t size) override {
    // Thrown before anything is appended, so the bytes kept are those of the first write alone.
    // The count is raised first and includes the write that fails.
    if (++writes > 1) throw IoError(io_code::kDiskFull, "full.net");
    bytes.append(data, size);
  }
  int writes = 0;
  std::string bytes;
};

// An in-place target shows when text leaves the buffer. Each component has to be written before
// the chooser is asked about the next, so a disk that is full is noticed at the next question and
// not after the last answer. A conversion that kept its blocks until the end would ask for R1 as
// well and make one successful write.
TEST(ConvertNetlistFiles, InPlaceWritesEachComponentBeforeTheNextQuestion) {
  MemorySource source(test::kSampleNetlist);
  FillingSink target;
  NetlistFileConversion conversion;
  conversion.source = {"in.net", &source};
  conversion.target = {"full.net", &target};
  // Three answers for three components, though the run should need only two: a conversion that
  // goes on too long then fails on the designators below and not for want of an answer. The blank
  // after the name is dropped, giving DIP14.
  test::ScriptedChooser chooser({"dip14 ", "dip14 ", "dip14 "});
  IgnoredDiagnostics diagnostics;
  try {
    ConvertNetlistFiles(conversion, chooser, diagnostics);
    // Leaves the test at once, because the checks below make sense only after the disk has filled
    // up.
    FAIL() << "the conversion wrote to a full disk";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), io_code::kDiskFull);
  }
  // U1's block went out before U2 was asked; U2's failed before R1 was.
  EXPECT_EQ(chooser.designators, (Lines{"U1", "U2"}));
  EXPECT_EQ(target.bytes, ExpectedNetlist({Block("U1", "DIP14", "74LS00")}));

  // Net blocks ask nothing and go out together at the end.
  MemorySource nets(test::kSampleNetlist);
  FillingSink netTarget;
  // The conversion object is used again, but with a new source and sink: the old source has been
  // read in part, and the old sink would refuse any further write.
  conversion.source = {"in.net", &nets};
  conversion.target = {"out.net", &netTarget};
  // Without components nothing is asked, so the chooser can be passed on as it is, whatever
  // answers it has left.
  conversion.options = kNetsOnly;
  ConvertNetlistFiles(conversion, chooser, diagnostics);
  // A second write would throw, and no handler surrounds this call, so writing net by net would
  // fail the test even before this count is compared. It also shows that the buffer is emptied at
  // the end, without a question to cause it.
  EXPECT_EQ(netTarget.writes, 1);
}

}  // namespace
}  // namespace ferrovane
