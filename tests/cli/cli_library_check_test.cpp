// `ferrovane-cli convert --library`: the footprints chosen checked against
// libraries in Autotrax's own layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_in_process.h"
#include "support/autotrax_library.h"
#include "support/case_name.h"
#include "support/library_files.h"
#include "support/test_files.h"

namespace ferrovane {
namespace {

using test::RunInProcess;
using Arguments = std::vector<std::string>;

Footprint WithPads(const std::string& name, std::vector<std::string> designators) {
  Footprint footprint{name};
  for (auto& designator : designators)
    footprint.pads.push_back({layer::kMultiLayer, 0, 0, 60, 60, 32, 1, 0, std::move(designator)});
  return footprint;
}

// A library as Autotrax writes it: a DIP14, an SO-8 and a SOT23, and a
// footprint whose records run past the end, listed without its drawing.
std::string Traxstd() {
  test::AutotraxLibrary library;
  std::vector<std::string> dip;
  for (int pin = 1; pin <= 14; ++pin) dip.push_back(std::to_string(pin));
  library.Add(0, WithPads("DIP14", dip));
  library.Add(1, WithPads("SO-8", {"1", "2", "3", "4", "5", "6", "7", "8"}));
  library.Add(2, WithPads("SOT23", {"B", "C", "E"}));
  return library.Bytes();
}

std::string Damaged() {
  test::AutotraxLibrary library;
  library.Add(0, WithPads("AXIAL0.4", {"1", "2"}));
  library.SetSlot(1, "TO92", 4, 3, library.AppendRecords(test::TrackRecord({})));
  return library.Bytes();
}

// A board as PADS Logic writes it: the pull-up's footprint is in no
// library, U2 uses a pin 16 that DIP14 lacks.
constexpr std::string_view kBoard =
    "!PADS-POWERPCB-V9.0-MILS! NETLIST FILE FROM PADS LOGIC V9.3\r\n"
    "*PART*       ITEMS\r\n"
    "U1 74HC00@DIP14\r\n"
    "U2 74HC161@DIP14\r\n"
    "Q1 BC847@SOT23\r\n"
    "R1 10K@R0805\r\n"
    "*NET*\r\n"
    "*SIGNAL* GND\r\n"
    "U1.7 U2.8 Q1.E R1.2\r\n"
    "*SIGNAL* VCC\r\n"
    "U1.14 U2.16 R1.1\r\n"
    "*END*     OF ASCII OUTPUT FILE\r\n";

class CliLibraryCheck : public testing::Test {
 protected:
  void SetUp() override {
    test::WriteBytes(source, kBoard);
    test::WriteBytes(traxstd, Traxstd());
    test::WriteBytes(bare, test::LibraryBytes({"R0805 RES", "DIP16 IC"}));
    test::WriteBytes(damaged, Damaged());
  }

  std::string Warning(int line, const std::string& message) const {
    return "ferrovane-cli: " + source + ":" + std::to_string(line) + ": warning: " + message + "\n";
  }

  test::TempDir dir;
  std::string source = dir.File("board.asc");
  std::string target = dir.File("board.net");
  std::string traxstd = dir.File("TRAXSTD.LIB");
  std::string bare = dir.File("names.lib");  // names alone, as the old layout holds them
  std::string damaged = dir.File("damaged.lib");
};

const std::string kR1 =
    "\"R1 10K@R0805\" is given the footprint \"R0805\", which no library "
    "read holds";
const std::string kU2 = "\"U2.16\" is a pin of \"U2\", whose footprint \"DIP14\" has no pad \"16\"";

// Each way of choosing is checked alike: the decal, a map, --footprint.
TEST_F(CliLibraryCheck, WarnsAboutMissingFootprintsAndPadsHoweverChosen) {
  const std::string map = dir.File("board.map");
  test::WriteBytes(map, "U1 dip14\nU2 dip14\nQ1 sot23\nR1 r0805\n");
  for (const Arguments& choosing :
       {Arguments{"--decal"}, Arguments{"--map", map}, Arguments{"--decal", "--footprint", "x"}}) {
    Arguments arguments{"convert", "--library", traxstd};
    arguments.insert(arguments.end(), choosing.begin(), choosing.end());
    arguments.insert(arguments.end(), {source, target});
    const auto run = RunInProcess(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, Warning(6, kR1) + Warning(11, kU2)) << choosing[0];
  }

  // With --footprint alone, every component gets its text.
  const auto run =
      RunInProcess({"convert", "--library", traxstd, "--footprint=so-8 ", source, target});
  EXPECT_EQ(run.err, Warning(9,
                             "\"Q1.E\" is a pin of \"Q1\", whose footprint \"SO-8\" has no "
                             "pad \"E\"") +
                         Warning(11,
                                 "\"U1.14\" is a pin of \"U1\", whose footprint \"SO-8\" "
                                 "has no pad \"14\"") +
                         Warning(11,
                                 "\"U2.16\" is a pin of \"U2\", whose footprint \"SO-8\" "
                                 "has no pad \"16\""));
}

// Silent when the board fits: a second library holds R0805 by its name
// alone, which has no pads to check; the target is the one written without
// the check.
TEST_F(CliLibraryCheck, SilentOnABoardThatFits) {
  test::WriteBytes(source,
                   std::string(kBoard).replace(std::string(kBoard).find("U2.16"), 5, "U2.10"));
  auto run = RunInProcess({"convert", "--decal", source, target});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string unchecked = test::ReadBytes(target);
  run = RunInProcess(
      {"convert", "--decal", "--strict", "--library", traxstd, "--library", bare, source, target});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(test::ReadBytes(target), unchecked);
}

TEST_F(CliLibraryCheck, StrictFailsAndQuietSilences) {
  test::WriteBytes(target, "old contents");
  auto run = RunInProcess({"convert", "--decal", "--strict", "--library", traxstd, source, target});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, Warning(6, kR1) + Warning(11, kU2) + "ferrovane-cli: " + source +
                         ": 2 warnings with --strict; nothing was written to " + target + ".\n");
  EXPECT_EQ(test::ReadBytes(target), "old contents");

  run = RunInProcess({"convert", "--decal", "--quiet", "--library", traxstd, source, target});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(test::ReadBytes(target), "old contents");
}

// The libraries are read first, as `library` reads them: the same errors,
// before the target is touched, and the same warnings, which --quiet
// silences and --strict fails on.
TEST_F(CliLibraryCheck, LibraryErrorsAndWarnings) {
  const std::string missing = dir.File("missing.lib");
  auto run = RunInProcess(
      {"convert", "--decal", "--library", traxstd, "--library", missing, source, target});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "ferrovane-cli: " + missing + ": File not found.\n");
  EXPECT_FALSE(std::filesystem::exists(test::PathOf(target)));

  const std::string damagedWarning =
      "ferrovane-cli: " + damaged +
      ": warning: footprint \"TO92\" runs past the end of the file; it is listed without its "
      "drawing\n";
  test::WriteBytes(source,
                   "*PART*\r\nR1 10K@AXIAL0.4\r\nQ1 BC547@TO92\r\n*NET*\r\n"
                   "*SIGNAL* A\r\nR1.1 Q1.1\r\n");
  run = RunInProcess({"convert", "--decal", "--library", damaged, source, target});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, damagedWarning);

  run = RunInProcess({"convert", "--decal", "--quiet", "--library", damaged, source, target});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");

  run = RunInProcess(
      {"convert", "--decal", "--strict", "--quiet", "--library", damaged, source, target});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "ferrovane-cli: 1 warning with --strict; nothing was written to " + target + ".\n");

  run = RunInProcess({"convert", "--library=", source, target});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "--library: an empty name names no file\nRun with --help for more "
            "information.\n");
}

// Each kind is shown three times at most, then counted, as every warning.
TEST_F(CliLibraryCheck, ManyWarningsAreCounted) {
  std::string board = "*PART*\r\n";
  for (int part = 1; part <= 5; ++part) board += "U" + std::to_string(part) + " X\r\n";
  board += "*NET*\r\n*SIGNAL* A\r\nU1.20 U1.21 U1.22 U1.23 U1.24\r\n";
  test::WriteBytes(source, board);
  const auto run =
      RunInProcess({"convert", "--library", traxstd, "--footprint", "DIP99", source, target});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            Warning(2, "\"U1 X\" is given the footprint \"DIP99\", which no library read holds") +
                Warning(3,
                        "\"U2 X\" is given the footprint \"DIP99\", which no library read "
                        "holds") +
                Warning(4,
                        "\"U3 X\" is given the footprint \"DIP99\", which no library read "
                        "holds") +
                "ferrovane-cli: " + source +
                ": warning: 5 components whose footprint no library read holds in all; 2 more "
                "not shown\n");
}

}  // namespace
}  // namespace ferrovane
