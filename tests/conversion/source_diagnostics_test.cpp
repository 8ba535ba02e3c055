#include "conversion/source_diagnostics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/convert_netlist.h"
#include "platform/byte_stream.h"
#include "support/scripted_chooser.h"

namespace ferrovane {
namespace {

class RecordedDiagnostics final : public SourceDiagnostics {
 public:
  void Report(const SourceDiagnostic& diagnostic) override {
    lines.push_back(std::to_string(diagnostic.line) + ": " + diagnostic.message);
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

// As gEDA's gnetlist writes it: tab after the designator, pin lines that
// begin with a space, an empty line after each net. Nothing to report.
TEST(SourceDiagnostics, GnetlistFileReadsCleanly) {
  const auto converted = Convert(
      "!PADS-POWERPCB-V3.0-MILS!\r\n\r\n*PART*\r\nR1\tunknown\r\nC1\tnone\r\n\r\n*NET*\r\n"
      "*SIGNAL* GND\r\n R1.1 C1.2\r\n\r\n*SIGNAL* OUT\r\n R1.2 C1.1\r\n\r\n*END*\r\n");
  EXPECT_EQ(converted.reports, std::vector<std::string>{});
}

// As PowerLogic writes it: a remark, "*PART*       ITEMS", a *MISC* block
// after the nets, and "*END*     OF ASCII OUTPUT FILE".
TEST(SourceDiagnostics, PowerPcbFileNamesWhatHappensToTheLinesThatFollow) {
  const auto converted = Convert(
      "!PADS-POWERPCB-V3.5-MILS! NETLIST FILE FROM POWERLOGIC V3.5\r\n"
      "*REMARK* Sample -- 7 18 17:45:59 2010\r\n"
      "\r\n"
      "*PART*       ITEMS\r\n"
      "D1      DO-35\r\n"
      "*NET*\r\n"
      "*SIGNAL* 5\r\n"
      "D1.2 Q1.2 \r\n"
      "*MISC*      MISCELLANEOUS PARAMETERS\r\n"
      "ATTRIBUTE VALUES\r\n"
      "{\r\n"
      "}\r\n"
      "*END*     OF ASCII OUTPUT FILE\r\n");
  const std::vector<std::string> expected = {
      "2: \"*REMARK* Sample -- 7 18 17:45:59 2010\" names a section that is not known here; it "
      "and the lines that follow are passed over",
      "4: \"*PART*       ITEMS\" is not a section marker; only a line holding exactly *PART* "
      "opens the parts section; it and the lines that follow are passed over",
      "9: \"*MISC*      MISCELLANEOUS PARAMETERS\" names a section that is not known here; it "
      "and the lines that follow are read as pins of the open net",
      "10: \"ATTRIBUTE\" in \"ATTRIBUTE VALUES\" is not a pin reference (component \".\" pin); it "
      "is written as it is",
      "13: \"*END*     OF ASCII OUTPUT FILE\" is not a section marker; only a line holding "
      "exactly *END* ends the sections; it and the lines that follow are read as pins of the "
      "open net",
  };
  EXPECT_EQ(converted.reports, expected);
}

TEST(SourceDiagnostics, NoSectionsAndPinsOutsideANet) {
  EXPECT_EQ(
      Convert("*PADS-PCB*\r\nU1 7400\r\n").reports,
      std::vector<std::string>{"0: no line holding exactly *PART* or *NET*; the target is empty"});
  EXPECT_EQ(Convert("*NET*\r\nU1.1 U2.2\r\n*SIGNAL* A\r\n").reports,
            std::vector<std::string>{"2: \"U1.1 U2.2\" is passed over: pin lines are read only "
                                     "inside a net, after a *SIGNAL* line"});
}

// A file with decals after "@" reads cleanly; "*CONNECTION*" is no section
// of this format, so its pairs are passed over.
TEST(SourceDiagnostics, DecalFileWithConnectionSection) {
  const auto converted = Convert(
      "!PADS-POWERPCB-V9.4-MILS!\n\n*PART*\nP1 ATX12V@ATX12V\nC1 CAP_0603@CC0603\n\n"
      "*CONNECTION*\n*SIGNAL* GND\nP1.3 C1.2\n\n*END*\n");
  EXPECT_EQ(converted.reports,
            std::vector<std::string>{"7: \"*CONNECTION*\" names a section that is not known "
                                     "here; it and the lines that follow are read as "
                                     "components"});
}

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

}  // namespace
}  // namespace ferrovane
