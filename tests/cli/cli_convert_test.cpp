// `ferrovane-cli convert`, run in the test process.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cli_in_process.h"
#include "support/sample_netlist.h"
#include "support/test_files.h"

namespace ferrovane {
namespace {

constexpr auto* Block = &test::ComponentBlock;
using test::ExpectedNetlist;
using test::Quote;
using test::RunCli;
using test::RunInProcess;
using test::SampleTarget;
using Lines = std::vector<std::string>;

class CliConvert : public testing::Test {
 protected:
  void SetUp() override { test::WriteBytes(source, test::kSampleNetlist); }

  Lines FolderContents() const {
    Lines names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TempDir dir;
  std::string source = dir.File("in.net");
  std::string target = dir.File("out.net");
};

TEST_F(CliConvert, MapByDesignatorThenPartTypeThenDefault) {
  const std::string map = dir.File("map.txt");
  test::WriteBytes(map, "# footprints\r\n\r\nU2\tso14 wide\r\n74LS00   dip14\n74LS04 dip8\n");
  const auto run = RunInProcess({"convert", "--map", map, "--footprint=axial0.4", source, target});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(test::ReadBytes(target), SampleTarget("DIP14", "SO14", "AXIAL0.4"));
}

TEST_F(CliConvert, EmptyFootprintAfterTheEqualsSign) {
  const auto run = RunInProcess({"convert", "--footprint=", source, target});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadBytes(target), SampleTarget("", "", ""));
}

// The chooser's order: designator, whole part type, part type before "@",
// the decal, --footprint.
TEST_F(CliConvert, DecalsInTheChoosersOrder) {
  test::WriteBytes(source,
                   "*PART*\r\nU1 74HC00@DIP14\r\nU2 74HC00@DIP14\r\nU3 74HC04@SO14\r\n"
                   "U4 74HC08@SO14\r\nU5 74HC32@DIP14\r\nR1 RES\r\nR2 CAP@\r\n");
  const std::string map = dir.File("map.txt");
  test::WriteBytes(map, "U1 byname\n74HC04@SO14 whole\n74HC08 before\n");
  auto run =
      RunInProcess({"convert", "--decal", "--map", map, "--footprint", "other", source, target});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadBytes(target),
            ExpectedNetlist({Block("U1", "BYNAME", "74HC00"), Block("U2", "DIP14", "74HC00"),
                             Block("U3", "WHOLE", "74HC04"), Block("U4", "BEFORE", "74HC08"),
                             Block("U5", "DIP14", "74HC32"), Block("R1", "OTHER", "RES"),
                             Block("R2", "OTHER", "CAP")}));

  // Without --decal the part type is written whole and the decal not used.
  run = RunInProcess({"convert", "--no-nets", "--footprint", "x", source, target});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(test::ReadBytes(target).find("\r\n74HC00@DIP14\r\n"), std::string::npos);
}

// As FreePCB writes values with blanks: the decal is what follows the first
// "@" of the rest of the line, its footprint the decal's first word (with a
// warning when there is more), and the part type written and looked up in
// the map is what precedes the "@", up to its first blank.
TEST_F(CliConvert, DecalsAfterValuesWithBlanks) {
  test::WriteBytes(source,
                   "*PART*\r\nR9 20k 1%@RC0805_1\r\nXS7 PS-56579-014@MINI USB 54819\r\n"
                   "C1 100n@C0603 \r\nJ1 PS-56579-014@MINI USB\r\n");
  const std::string map = dir.File("map.txt");
  test::WriteBytes(map, "J1 byname\n");
  auto run = RunInProcess({"convert", "--decal", "--map", map, source, target});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadBytes(target),
            ExpectedNetlist({Block("R9", "RC0805_1", "20k"), Block("XS7", "MINI", "PS-56579-014"),
                             Block("C1", "C0603", "100n"), Block("J1", "BYNAME", "PS-56579-014")}));
  EXPECT_EQ(run.err,
            "ferrovane-cli: " + source +
                ":3: warning: \"XS7 PS-56579-014@MINI USB 54819\" has the decal \"MINI USB "
                "54819\", which holds a blank; its footprint is \"MINI\"\n"
                "ferrovane-cli: " +
                source +
                ":5: warning: \"J1 PS-56579-014@MINI USB\" has the decal \"MINI USB\", which "
                "holds a blank; its footprint is \"MINI\"\n");

  // The map's part-type keys split the same way.
  test::WriteBytes(map, "PS-56579-014 usb\n20k r0805\n");
  run = RunInProcess({"convert", "--quiet", "--map", map, "--footprint", "x", source, target});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(
      test::ReadBytes(target),
      ExpectedNetlist({Block("R9", "R0805", "20k"), Block("XS7", "USB", "PS-56579-014@MINI"),
                       Block("C1", "X", "100n@C0603"), Block("J1", "USB", "PS-56579-014@MINI")}));
}

TEST_F(CliConvert, OptionsAndStandardStreams) {
  auto run = RunInProcess({"convert", "--no-components", "--footprint", "x", "-", "-"},
                          test::kSampleNetlist);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, ExpectedNetlist({test::SampleNets()}));

  run = RunInProcess({"convert", "--no-nets", "--no-components", "--footprint", "x", "-", "-"},
                     test::kSampleNetlist);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
}

TEST_F(CliConvert, AsksAtATerminalUntilItsInputEnds) {
  auto run = RunInProcess({"convert", source, target}, "so8\r\ndip8\nsot23\n", true);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            " Choose package for U1 74LS00\n Choose package for U2 74LS04\n"
            " Choose package for R1 RES\n");
  EXPECT_EQ(test::ReadBytes(target), SampleTarget("SO8", "DIP8", "SOT23"));

  test::WriteBytes(target, "old contents");
  run = RunInProcess({"convert", source, target}, "so8\n", true);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("stopped at \"U2\""), std::string::npos) << run.err;
  EXPECT_EQ(test::ReadBytes(target), "old contents");

  // Not a terminal: nobody is asked.
  run = RunInProcess({"convert", source, target}, "so8\n", false);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("no footprint for \"U1\""), std::string::npos) << run.err;
}

TEST_F(CliConvert, StopLeavesTargetUntouchedAndNoTemporaryFile) {
  test::WriteBytes(target, "old contents");
  const std::string map = dir.File("map.txt");
  test::WriteBytes(map, "U1 dip14\n");
  const auto run = RunInProcess({"convert", "--map", map, source, target});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("\"U2\""), std::string::npos) << run.err;
  EXPECT_EQ(test::ReadBytes(target), "old contents");
  EXPECT_EQ(FolderContents(), (Lines{"in.net", "map.txt", "out.net"}));
}

TEST_F(CliConvert, RefusesTheSourceAsTarget) {
  const std::string link = dir.File("link.net");
#ifdef _WIN32
  // Symbolic links need a privilege on Windows; a hard link needs none.
  std::filesystem::create_hard_link(test::PathOf(source), test::PathOf(link));
#else
  std::filesystem::create_symlink("in.net", link);
#endif
  for (const auto& sameTarget : {source, link}) {
    const auto run = RunInProcess({"convert", "--footprint", "x", source, sameTarget});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "ferrovane-cli: " + sameTarget +
                           ": is the same file as the source; nothing was written.\n");
    EXPECT_EQ(test::ReadBytes(source), test::kSampleNetlist);
  }
}

TEST_F(CliConvert, FailuresNameTheFile) {
  const std::string missing = dir.File("missing.net");
  const std::string noFolder = dir.File("no/such/out.net");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  std::vector<Case> cases = {
      {{"convert", "--footprint", "x", missing, target},
       "ferrovane-cli: " + missing + ": File not found.\n"},
      // A path that begins with "/" is a path on Windows too, not an option.
      {{"convert", "--footprint", "x", "/no-such-folder/in.net", target},
       "ferrovane-cli: /no-such-folder/in.net: Invalid filename.\n"},
      {{"convert", "--map", missing, source, target},
       "ferrovane-cli: " + missing + ": File not found.\n"},
      {{"convert", "--footprint", "x", source, noFolder},
       "ferrovane-cli: " + noFolder + ": Invalid filename.\n"},
      {{"convert", "--footprint", "x", source, dir.path().string()},
       "ferrovane-cli: " + dir.path().string() + ": File access denied.\n"},
  };
#ifndef _WIN32
  // Windows has no device that is always full.
  cases.push_back({{"convert", "--footprint", "x", source, "/dev/full"},
                   "ferrovane-cli: /dev/full: Disk full.\n"});
#endif
  for (const auto& c : cases) {
    const auto run = RunInProcess(c.arguments);
    EXPECT_EQ(run.status, 1) << c.arguments.back();
    EXPECT_EQ(run.err, c.message);
  }
  EXPECT_FALSE(std::filesystem::exists(target));
}

// The program itself, as a process: its standard streams are read and
// written byte for byte on Windows too, where the line rules, not the C
// library, see the Ctrl-Z that ends a netlist, and CR LF leaves as CR LF.
TEST_F(CliConvert, ProcessStandardStreamsKeepEveryByte) {
  const std::string ended = dir.File("ended.net");
  test::WriteBytes(ended, "*NET*\r\n*SIGNAL* GND\r\nU1.7\x1A\r\nU2.7\r\n");
  auto run = RunCli("convert --footprint x - -", ended);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, ExpectedNetlist({{"(", "GND", "U1-7", ")"}}));

  run = RunCli("convert --footprint x - -", source);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, SampleTarget("X", "X", "X"));

  // The null device is no terminal (Windows' _isatty says it is): nobody is
  // asked, and the message says how to answer instead.
  run = RunCli("convert " + Quote(source) + " " + Quote(target));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("no footprint for \"U1\""), std::string::npos) << run.err;
}

// Names reach the program as the system holds them (UTF-16 on Windows) and
// are shown as the UTF-8 they were given in.
TEST_F(CliConvert, ProcessTakesNamesWithLettersBeyondAscii) {
  const std::filesystem::path folder = dir.path() / test::PathOf("Schaltpl\xC3\xA4ne \xCE\xA9");
  std::filesystem::create_directory(folder);
  const std::string unicodeSource = test::NameOf(folder / test::PathOf("Verst\xC3\xA4rker.net"));
  const std::string unicodeTarget =
      test::NameOf(folder / test::PathOf("\xE5\x87\xBA\xE5\x8A\x9B.net"));
  test::WriteBytes(unicodeSource, test::kSampleNetlist);
  auto run = RunCli("convert --footprint x " + Quote(unicodeSource) + " " + Quote(unicodeTarget));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadBytes(unicodeTarget), SampleTarget("X", "X", "X"));

  const std::string missing = test::NameOf(folder / test::PathOf("fehlt-\xC3\xBC.net"));
  run = RunCli("convert --footprint x " + Quote(missing) + " " + Quote(unicodeTarget));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "ferrovane-cli: " + missing + ": File not found.\n");
}

TEST_F(CliConvert, BadMapLineIsReported) {
  const std::string map = dir.File("map.txt");
  test::WriteBytes(map, "U1 dip14\nU2\n");
  const auto run = RunInProcess({"convert", "--map", map, source, target});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "ferrovane-cli: " + map + ": line 2: \"U2\" has no footprint.\n");
}

// As PowerLogic writes it, with a section no PADS tool writes and a pin of a
// component that the parts section lacks.
const std::string kPowerPcb =
    "!PADS-POWERPCB-V3.5-MILS! NETLIST FILE FROM POWERLOGIC V3.5\r\n"
    "*PART*       ITEMS\r\n"
    "D1      DO-35\r\n"
    "*NET*\r\n"
    "*SIGNAL* 5\r\n"
    "D1.2 Q1.2 \r\n"
    "*ROUTE*\r\n"
    "D1.1 Q1.1\r\n"
    "*MISC*      MISCELLANEOUS PARAMETERS\r\n"
    "*END*     OF ASCII OUTPUT FILE\r\n";

TEST_F(CliConvert, WarningsOnStandardErrorInGnuStyle) {
  const std::string asc = dir.File("in.asc");
  test::WriteBytes(asc, kPowerPcb);
  auto run = RunInProcess({"convert", "--footprint", "x", asc, target});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "ferrovane-cli: " + asc +
                         ":7: warning: \"*ROUTE*\" opens a section that is not read here; its "
                         "line is passed over\n"
                         "ferrovane-cli: " +
                         asc +
                         ":6: warning: \"Q1.2\" is a pin of \"Q1\", which no parts section "
                         "holds\n");
  const std::string written = test::ReadBytes(target);

  run = RunInProcess({"convert", "--quiet", "--footprint", "x", asc, target});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(test::ReadBytes(target), written) << "warnings leave the output as it is";

  run = RunInProcess({"convert", "--footprint", "x", "-", "-"}, kPowerPcb);
  EXPECT_EQ(run.err.substr(0, 33), "ferrovane-cli: standard input:7: ");
}

TEST_F(CliConvert, StrictFailsOnAWarningAndLeavesTheTarget) {
  const std::string asc = dir.File("in.asc");
  test::WriteBytes(asc, kPowerPcb);
  test::WriteBytes(target, "old contents");
  auto run = RunInProcess({"convert", "--strict", "--quiet", "--footprint", "x", asc, target});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "ferrovane-cli: " + asc +
                         ": 2 warnings with --strict; nothing was written to " + target + ".\n");
  EXPECT_EQ(test::ReadBytes(target), "old contents");
  EXPECT_EQ(FolderContents(), (Lines{"in.asc", "in.net", "out.net"}));

  run = RunInProcess({"convert", "--strict", "--footprint", "x", asc, "-"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "") << "nothing reaches standard output either";

  run = RunInProcess({"convert", "--strict", "--footprint", "x", source, target});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadBytes(target), SampleTarget("X", "X", "X"));
}

TEST(CliUsage, HelpAndUsageErrors) {
  auto run = RunInProcess({"convert", "--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--footprint", "--decal", "--quiet", "--strict"})
    EXPECT_NE(run.out.find(option), std::string::npos) << option;

  for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
           {}, {"convert"}, {"convert", "a"}, {"convert", "--bogus", "a", "b"}, {"frobnicate"}}) {
    run = RunInProcess(wrong);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err, "");
  }
}

// Each names what is wrong: "--map=" is the empty name and takes no further
// argument (it once took "in.net"), an empty TARGET is no fault of the
// source, and an unknown command is named.
TEST(CliUsage, MessagesNameTheArgument) {
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  const std::string more = "Run with --help for more information.\n";
  const Case cases[] = {
      {{"convert", "--map=", "in.net", "out.net"}, "--map: an empty name names no file\n" + more},
      {{"convert", "--footprint", "x", "in.net", ""},
       "TARGET: an empty name names no file\n" + more},
      {{"convert", "--footprint", "x", "", "out.net"},
       "SOURCE: an empty name names no file\n" + more},
      {{"conver", "in.net", "out.net"},
       "ferrovane-cli: \"conver\" is no command; the commands are convert and library\n" + more},
  };
  for (const auto& c : cases) {
    const auto run = RunInProcess(c.arguments);
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
}  // namespace ferrovane
