// End-to-end runs of `ferrovane-cli convert`.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli_runner.h"
#include "tests/test_files.h"

namespace ferrovane {
namespace {

using test::CrLfLines;
// A pointer serves as a short name for the function; its arguments are the designator, the
// footprint and the part type, in that order.
constexpr auto* Block = &test::ComponentBlock;
using test::Quote;
using test::RunCli;

// U1 and U2 share a part type and R1 has its own, so a map entry for 74LS00 reaches two components
// and leaves R1 to a default or to a stop.
const std::string kSource =
    "*PART*\r\nU1 74LS00\r\nU2 74LS00\r\nR1 RES\r\n*NET*\r\n*SIGNAL* GND\r\nU1.7 U2.7\r\n";

// The target for kSource, given each footprint as it is written out, so in upper case: component
// blocks in the source's order, then the one net, with "U1.7" turned into "U1-7".
std::string Expected(const std::string& u1, const std::string& u2, const std::string& r1) {
  std::vector<std::string> lines;
  for (const auto& block : {Block("U1", u1, "74LS00"), Block("U2", u2, "74LS00"),
                            Block("R1", r1, "RES")})
    lines.insert(lines.end(), block.begin(), block.end());
  for (const char* line : {"(", "GND", "U1-7", "U2-7", ")"}) lines.emplace_back(line);
  return CrLfLines(lines);
}

class CliConvert : public testing::Test {
 protected:
  // Only the source is written. Tests rely on the target not existing until they or the program
  // make it.
  void SetUp() override { test::WriteBytes(source, kSource); }

  std::vector<std::string> FolderContents() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before they are compared
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Must stay declared before the two paths, whose initializers call dir.File.
  test::TempDir dir;
  std::string source = dir.File("in.net");
  std::string target = dir.File("out.net");
};

TEST_F(CliConvert, MapByDesignatorThenPartTypeThenDefault) {
  const std::string map = dir.File("map.txt");
  // The map mixes a remark, an empty line, a tab, several blanks and both line endings. U2 matches
  // by designator and takes SO14, without "wide", although its part type is listed too; U1 falls
  // to 74LS00 and takes DIP14; R1 matches nothing and takes the default.
  test::WriteBytes(map, "# footprints\r\n\r\nU2\tso14 wide\r\n74LS00   dip14\n");
  const auto run = RunCli("convert --map " + Quote(map) + " --footprint=axial0.4 " +
                          Quote(source) + " " + Quote(target));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(test::ReadBytes(target), Expected("DIP14", "SO14", "AXIAL0.4"));
}

TEST_F(CliConvert, OptionsAndStandardStreams) {
  // The first "-" reads standard input, which RunCli redirects from the source file; the second
  // writes standard output.
  auto run = RunCli("convert --no-components --footprint x - -", source);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, CrLfLines({"(", "GND", "U1-7", "U2-7", ")"}));

  // With both kinds of block switched off the run still succeeds and writes not a single byte.
  run = RunCli("convert --no-nets --no-components --footprint x - -", source);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
}

TEST_F(CliConvert, StopLeavesTargetUntouchedAndNoTemporaryFile) {
  test::WriteBytes(target, "old contents");
  const std::string map = dir.File("map.txt");
  // Only U1 is mapped, so the run stops at U2, after a component that could be converted. The
  // target must not show that partial result.
  test::WriteBytes(map, "U1 dip14\n");
  const auto run = RunCli("convert --map " + Quote(map) + " " + Quote(source) + " " +
                          Quote(target));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("\"U2\""), std::string::npos) << run.err;
  EXPECT_EQ(test::ReadBytes(target), "old contents");
  // The exact list of files catches a temporary file left under whatever name.
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"in.net", "map.txt", "out.net"}));
}

TEST_F(CliConvert, ReplacesThroughASymbolicLink) {
  const std::string real = dir.File("real.net");
  test::WriteBytes(real, "old");
  // The link is relative and resolves in its own folder. A rename onto the link itself would
  // replace it and leave real.net at "old".
  std::filesystem::create_symlink("real.net", target);
  const auto run = RunCli("convert --footprint x " + Quote(source) + " " + Quote(target));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::is_symlink(target));
  EXPECT_EQ(test::ReadBytes(real), Expected("X", "X", "X"));
}

TEST_F(CliConvert, RefusesTheSourceAsTarget) {
  const std::string link = dir.File("link.net");
  std::filesystem::create_symlink("in.net", link);
  // The second round reaches the source by another path, so comparing the two names as text would
  // not be enough.
  for (const auto& sameTarget : {source, link}) {
    const auto run = RunCli("convert --footprint x " + Quote(source) + " " + Quote(sameTarget));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("same file"), std::string::npos) << run.err;
    EXPECT_EQ(test::ReadBytes(source), kSource);
  }
}

TEST_F(CliConvert, FailuresNameTheFile) {
  const std::string missing = dir.File("missing.net");
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {"convert --footprint x " + Quote(missing) + " " + Quote(target),
       "ferrovane-cli: " + missing + ": File not found.\n"},
      {"convert --footprint x " + Quote(source) + " /dev/full",
       "ferrovane-cli: /dev/full: Disk full.\n"},
      {"convert --map " + Quote(missing) + " " + Quote(source) + " " + Quote(target),
       "ferrovane-cli: " + missing + ": File not found.\n"},
      {"convert --footprint x " + Quote(source) + " " + Quote(dir.File("no/such/out.net")),
       "ferrovane-cli: " + dir.File("no/such/out.net") + ": Invalid filename.\n"},
  };
  // /dev/full opens but refuses each write for lack of space, so that case fails while writing;
  // the others fail on opening a file.
  for (const auto& c : cases) {
    const auto run = RunCli(c.arguments);
    EXPECT_EQ(run.status, 1) << c.arguments;
    EXPECT_EQ(run.err, c.message);
  }
  // Two of the cases name this target, with a missing source and a missing map; neither may create
  // it.
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(CliConvert, BadMapLineIsReported) {
  const std::string map = dir.File("map.txt");
  // The first line is good, so the message has to give the number of the bad one, counted from 1.
  test::WriteBytes(map, "U1 dip14\nU2\n");
  const auto run = RunCli("convert --map " + Quote(map) + " " + Quote(source) + " " +
                          Quote(target));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "ferrovane-cli: " + map + ": line 2: \"U2\" has no footprint\n");
}

TEST(CliUsage, VersionHelpAndUsageErrors) {
  auto run = RunCli("--version");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "1.2\n");

  run = RunCli("convert --help");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("--footprint"), std::string::npos);

  // No command, missing operands, an unknown option and an unknown command: all are usage errors
  // with status 2, while a failed conversion gives 1.
  for (const char* wrong : {"", "convert", "convert a", "convert --bogus a b", "frobnicate"}) {
    run = RunCli(wrong);
    EXPECT_EQ(run.status, 2) << wrong;
    EXPECT_NE(run.err, "") << wrong;
  }
}

}  // namespace
}  // namespace ferrovane
