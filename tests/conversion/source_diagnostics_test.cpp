#include "conversion/source_diagnostics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/warning_words.h"
#include "conversion/convert_netlist.h"
#include "platform/byte_stream.h"
#include "support/case_name.h"
#include "support/scripted_chooser.h"

namespace ferrovane {
namespace {

class RecordedDiagnostics final : public SourceDiagnostics {
 public:
  void Report(const SourceDiagnostic& diagnostic) override {
    lines.push_back(std::to_string(diagnostic.line) + ": " + cli::SourceWarningWords(diagnostic));
  }
  std::vector<std::string> lines;
};

struct Converted {
  std::vector<std::string> reports;
  std::string target;
};

Converted Convert(const std::string& netlist, ConversionOptions options = {}) {
  MemorySource bytes(netlist);
  TextReader source(bytes);
  MemorySink sink;
  TextWriter target(sink);
  test::ScriptedChooser chooser(std::vector<std::optional<std::string>>(100, "x"));
  RecordedDiagnostics recorded;
  LimitedDiagnostics limited(recorded);
  ConvertNetlist(source, target, options, chooser, limited);
  limited.Finish();
  target.Flush();
  return {recorded.lines, sink.bytes()};
}

struct DiagnosticsCase {
  const char* name;
  std::string source;
  std::vector<std::string> reports;  // "line: message", 0 for the whole source
  ConversionOptions options = {};
};

class SourceDiagnosticsCase : public testing::TestWithParam<DiagnosticsCase> {};

TEST_P(SourceDiagnosticsCase, NamesTheLines) {
  const auto& c = GetParam();
  EXPECT_EQ(Convert(c.source, c.options).reports, c.reports);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SourceDiagnosticsCase,
    testing::Values(
        // As gEDA's gnetlist writes it: tab after the designator, pin lines
        // that begin with a space, an empty line after each net.
        DiagnosticsCase{"GnetlistReadsCleanly",
                        "!PADS-POWERPCB-V3.0-MILS!\r\n\r\n*PART*\r\nR1\tunknown\r\nC1\tnone\r\n"
                        "\r\n*NET*\r\n*SIGNAL* GND\r\n R1.1 C1.2\r\n\r\n*SIGNAL* OUT\r\n "
                        "R1.2 C1.1\r\n\r\n*END*\r\n",
                        {}},
        // As PowerLogic writes it: remarks, "*PART*       ITEMS", a *MISC*
        // block after the nets, "*END*     OF ASCII OUTPUT FILE".
        DiagnosticsCase{"PowerPcbReadsCleanly",
                        "!PADS-POWERPCB-V3.5-MILS! NETLIST FILE FROM POWERLOGIC V3.5\r\n"
                        "*REMARK* Sample -- 7 18 17:45:59 2010\r\n*REMARK*  \r\n\r\n"
                        "*PART*       ITEMS\r\nD1      DO-35\r\nQ1      TO-39\r\n*NET*\r\n"
                        "*SIGNAL* 5\r\nD1.2 Q1.2 \r\n\r\n*MISC*      MISCELLANEOUS PARAMETERS\r\n"
                        "\r\nATTRIBUTE VALUES\r\n{\r\nPART D1\r\n{\r\n\"Cost\" \r\n}\r\n}\r\n"
                        "\r\n*END*     OF ASCII OUTPUT FILE\r\n",
                        {}},
        // As PADS Logic writes it: *PCB* parameters first, remarks inside
        // *MISC*; as Pulsonix writes it: "*PART*<tab>ITEMS".
        DiagnosticsCase{"PadsLogicAndPulsonixReadCleanly",
                        "!PADS-POWERPCB-V9.0-MILS-CP950! NETLIST FILE FROM PADS LOGIC V9.3 \r\n"
                        "*PCB*        GENERAL PARAMETERS OF THE PCB DESIGN\r\nUNITS 0\r\n"
                        "*PART*\tITEMS\r\nC1      CAP@CX02-B\r\n*NET*\r\n*SIGNAL* GND\r\n"
                        "C1.2 \r\n*MISC*      MISCELLANEOUS PARAMETERS\r\n"
                        "*REMARK*    PARENT_KEYWORD PARENT_VALUE\r\nLAYER MILS\r\n{\r\n}\r\n"
                        "*PCB*\r\nMAXIMUMLAYER 2\r\n*END*     OF ASCII OUTPUT FILE\r\n",
                        {}},
        // As PHDL writes it: chained pairs in a *CONNECTION* section.
        DiagnosticsCase{"PhdlReadsCleanly",
                        "!PADS-POWERPCB-V9.0-MILS! NETLIST FILE FROM PADS LOGIC V9.3\n\n*PART*\n"
                        "J1 PJ-002AH-SMT@PJ-002AH-SMT\nPS1/U1 LT3022@LT3022_MSOP16\n\n"
                        "*CONNECTION*\n*SIGNAL* +5V\n J1.1 PS1/U1.9\n PS1/U1.9 PS1/U1.12\n\n"
                        "*END*\n",
                        {}},
        // Headers, titles and anything else before the first section are
        // passed over silently, and so is a *WORD* line with nothing under it.
        DiagnosticsCase{"BeforeTheFirstSectionSilent",
                        "Padspcb\r\n*PADS2000*\r\n*board.net2*\r\n*FOO*\r\nstuff\r\n"
                        "*PART*\r\nU1 X\r\n*FOO*\r\n\r\n   \r\n*REMARK* x\r\n*END*\r\n",
                        {}},
        DiagnosticsCase{"PassedOverSectionsWithTheirLineCounts",
                        "*PART*\r\nU1 X\r\n*NET*\r\n*SIGNAL* A\r\nU1.1\r\n*ROUTE* ALL\r\n"
                        "U1.1 U1.2\r\n\r\n*REMARK* x\r\nfoo\r\n*CONNNECTION*\r\nU1.3 U1.4\r\n"
                        "*NET*\r\n*part*\r\nU2 Y\r\n",
                        {"6: \"*ROUTE* ALL\" opens a section that is not read here; its 2 lines "
                         "are passed over",
                         "11: \"*CONNNECTION*\" opens a section that is not read here; its line is "
                         "passed over",
                         "14: \"*part*\" opens a section that is not read here; its line is passed "
                         "over"}},
        DiagnosticsCase{"SignalOutsideNets",
                        "*SIGNAL* A\r\n*PART*\r\n*SIGNAL* B\r\n*NET*\r\n*SIGNAL* C\r\n*END*\r\n"
                        "*SIGNAL* D\r\n",
                        {"1: \"*SIGNAL* A\" is passed over: a net opens only in a nets section, "
                         "after *NET* or *CONNECTION*",
                         "3: \"*SIGNAL* B\" is passed over: a net opens only in a nets section, "
                         "after *NET* or *CONNECTION*",
                         "7: \"*SIGNAL* D\" is passed over: a net opens only in a nets section, "
                         "after *NET* or *CONNECTION*"}},
        DiagnosticsCase{"NoSections",
                        "*PADS-PCB*\r\nU1 7400\r\n*part*\r\n",
                        {"0: no *PART*, *NET* or *CONNECTION* line; the target is empty"}},
        DiagnosticsCase{"PinsOutsideANetAndWithoutDot",
                        "*PART*\r\nU1 X\r\n*NET*\r\nU1.1 U1.2\r\n*SIGNAL* A\r\nU1.3 X1 U2\r\n",
                        {"4: \"U1.1 U1.2\" is passed over: pin lines are read only inside a net, "
                         "after a *SIGNAL* line",
                         "6: \"X1\" in \"U1.3 X1 U2\" is not a pin reference (component \".\" "
                         "pin); it is written as it is"}},
        // Whether or not components are written, a designator counts once.
        DiagnosticsCase{"DesignatorGivenTwice",
                        "*PART*\r\nU1 X\r\nR1 Y\r\nU1\tZ\r\n*PART*\r\nR1 W\r\n",
                        {"4: \"U1\tZ\" gives the designator \"U1\" a second time (first on line "
                         "2); both components are written",
                         "6: \"R1 W\" gives the designator \"R1\" a second time (first on line "
                         "3); both components are written"},
                        {false, true}},
        // As lepton writes the net of unconnected pins; with the nets not
        // written there is no net to warn about.
        DiagnosticsCase{"NetWithoutAName",
                        "*PART*\r\nU1 X\r\n*NET*\r\n*SIGNAL* \r\nU1.1 U1.2\r\n*SIGNAL*\r\n"
                        "*SIGNAL* \t\r\n*SIGNAL* N1\r\nU1.3 U1.4\r\n",
                        {"4: \"*SIGNAL* \" opens a net without a name; it is written with an "
                         "empty name",
                         "6: \"*SIGNAL*\" opens a net without a name; it is written with an "
                         "empty name",
                         "7: \"*SIGNAL* \t\" opens a net without a name; it is written with an "
                         "empty name"}},
        DiagnosticsCase{"NetWithoutANameNotWritten",
                        "*PART*\r\nU1 X\r\n*NET*\r\n*SIGNAL* \r\nU1.1 U1.2\r\n",
                        {},
                        {true, false}},
        // Only the decal's first word is the footprint; without decals
        // taken, nothing is lost.
        DiagnosticsCase{"DecalWithABlank",
                        "*PART*\r\nXS7 PS-56579-014@MINI USB 54819\r\nU1 7400@DIP14 \r\n",
                        {"2: \"XS7 PS-56579-014@MINI USB 54819\" has the decal \"MINI USB "
                         "54819\", which holds a blank; its footprint is \"MINI\""},
                        {true, true, true}},
        DiagnosticsCase{
            "DecalWithABlankNotTaken", "*PART*\r\nXS7 PS-56579-014@MINI USB 54819\r\n", {}},
        // The designator after blanks at the start of the line, as KiCad
        // writes it.
        DiagnosticsCase{"DesignatorAfterBlanksGivenTwice",
                        "*PART*\r\n U1 X\r\nU1 Y\r\n",
                        {"3: \"U1 Y\" gives the designator \"U1\" a second time (first on line "
                         "2); both components are written"}},
        // The line of each component's first pin, in the order met, after
        // the lines read on the way.
        DiagnosticsCase{"PinsOfUnknownComponents",
                        "*PART*\r\nU1 X\r\n*CONNECTION*\r\n*SIGNAL* A\r\nU1.1 U9.1\r\n"
                        "U9.2 U8.1\r\n*SIGNAL* B\r\nU8.3 U1.2\r\nX7\r\n",
                        {"9: \"X7\" in \"X7\" is not a pin reference (component \".\" pin); it "
                         "is written as it is",
                         "5: \"U9.1\" is a pin of \"U9\", which no parts section holds",
                         "6: \"U8.1\" is a pin of \"U8\", which no parts section holds"}},
        // Designators of every length about the eight bytes the check
        // loads at a time, the last one ending the line.
        DiagnosticsCase{
            "DesignatorsOfEveryLength",
            "*PART*\r\nA 1\r\nAB 1\r\nABCDEFG 1\r\nABCDEFGH 1\r\n*NET*\r\n"
            "*SIGNAL* N\r\nA.1 AB.22\tABCDEFG.3 ABCDEFGH.4 ABCDEFGHI.5 ABCDEFG.1234567  "
            "ABCDEFGH.1 A.2\r\nABCDEFGX.1\r\nAB.1 ABC.2\r\n",
            {"8: \"ABCDEFGHI.5\" is a pin of \"ABCDEFGHI\", which no parts section "
             "holds",
             "9: \"ABCDEFGX.1\" is a pin of \"ABCDEFGX\", which no parts section "
             "holds",
             "10: \"ABC.2\" is a pin of \"ABC\", which no parts section holds"}},
        // A parts section after the nets counts as well; without any, pins
        // name no unknown component.
        DiagnosticsCase{"PartsAfterTheNets",
                        "*NET*\r\n*SIGNAL* A\r\nU1.1 U9.1\r\nU7.7\r\n*PART*\r\nU1 X\r\nU7 Y\r\n",
                        {"3: \"U9.1\" is a pin of \"U9\", which no parts section holds"}},
        DiagnosticsCase{
            "NoPartsSectionNoUnknownComponents", "*NET*\r\n*SIGNAL* A\r\nU1.1 U9.1\r\n", {}}),
    test::CaseName<DiagnosticsCase>);

TEST(SourceDiagnostics, EachKindShownAFewTimesThenCounted) {
  std::string netlist = "*NET*\r\n*SIGNAL* A\r\n";
  for (int i = 0; i < 5; ++i) netlist += "X1 X2\r\n";
  const auto converted = Convert(netlist);
  ASSERT_EQ(converted.reports.size(), 4u);
  EXPECT_EQ(converted.reports[2].substr(0, 3), "5: ");
  EXPECT_EQ(converted.reports[3],
            "0: 5 lines with pin tokens without \".\" in all; 2 more not shown");
  // The target is as it would be without anyone listening.
  EXPECT_EQ(converted.target.substr(0, 12), "(\r\nA\r\nX1\r\nX2");
}

// A pin line of a thousand tokens is told in parts, so that its tokens take
// no more room than a usual line's: every pin is still written in order,
// the line's first token without "." is reported once, and so is a pin of
// an unknown component far into it, in a CONNECTION section whose pairs
// span the parts.
TEST(SourceDiagnostics, APinLineOfThousandsOfTokensIsReadWhole) {
  std::string pins;
  std::string written;
  for (int i = 1; i <= 1000; ++i) {
    std::string token = i == 700 ? "X7" : i == 900 ? "U9.1" : "U1." + std::to_string(i % 400);
    if (i > 1) pins += ' ';
    pins += token;
    if (i <= 400 || i == 700 || i == 900) {
      for (char& c : token) c = c == '.' ? '-' : c;
      written += token + "\r\n";
    }
  }
  const auto converted =
      Convert("*PART*\r\nU1 X\r\n*CONNECTION*\r\n*SIGNAL* A\r\n" + pins + "\r\n");
  EXPECT_EQ(converted.target,
            "[\r\nU1\r\nX\r\nX\r\n\r\n\r\n\r\n]\r\n(\r\nA\r\n" + written + ")\r\n");
  EXPECT_EQ(converted.reports,
            (std::vector<std::string>{
                "5: \"X7\" in \"" + pins +
                    "\" is not a pin reference (component \".\" pin); it is written as it is",
                "5: \"U9.1\" is a pin of \"U9\", which no parts section holds"}));
}

}  // namespace
}  // namespace ferrovane
