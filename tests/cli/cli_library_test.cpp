// End-to-end runs of `ferrovane-cli library`.
#include <gtest/gtest.h>

#include "support/autotrax_library.h"
#include "support/cli_runner.h"
#include "support/library_files.h"
#include "support/test_files.h"

namespace ferrovane {
namespace {

using test::Quote;
using test::RunCli;

// Two files named in one command give one sorted list, not one list per file: DIP8 of the second
// file stands between AXIAL0.4 and so8 of the first.
TEST(CliLibrary, ListsSuccessiveReadsAsStored) {
  test::TempDir dir;
  const auto first = dir.File("first.lib"), second = dir.File("second.lib");
  test::WriteBytes(first, test::LibraryBytes({"so8", "AXIAL0.4"}));
  test::WriteBytes(second, test::LibraryBytes({"DIP8", "FULLNAME1234"}));

  auto run = RunCli("library " + Quote(first) + " " + Quote(second));
  EXPECT_EQ(run.status, 0) << run.err;
  // Plain listing pads a name with blanks to twelve characters, so "so8" is followed by nine of
  // them; the comparison is exact and counts them.
  EXPECT_EQ(run.out, "AXIAL0.4    \nDIP8        \nso8         \n");

  run = RunCli("library --current " + Quote(first) + " " + Quote(second));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "AXIAL0.4    \n") << "the first entry of the list before the second sort";
}

TEST(CliLibrary, FailuresNameTheFile) {
  test::TempDir dir;
  const auto good = dir.File("good.lib"), truncated = dir.File("short.lib");
  test::WriteBytes(good, test::LibraryBytes({"DIP8"}));
  // Cut to 20 bytes, the file still opens, so the failure comes from reading it and not from
  // finding it.
  test::WriteBytes(truncated, test::LibraryBytes({"DIP8"}).substr(0, 20));
  const struct {
    std::string file;
    std::string message;
  } cases[] = {{dir.File("missing.lib"), "File not found."},
               {truncated, "Read beyond end of file."}};
  for (const auto& c : cases) {
    // The good library goes first, so a message that named the first file, or the whole command,
    // would fail here.
    const auto run = RunCli("library " + Quote(good) + " " + Quote(c.file));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "ferrovane-cli: " + c.file + ": " + c.message + "\n");
  }
}

// A library as Autotrax writes it: two parts, a deleted one, one whose
// records are damaged.
std::string IndexedLibrary() {
  // Slots are filled in the order 4, 1, 2, 0, so a listing in the order of these calls would begin
  // with SOT23 instead of BROKEN.
  test::AutotraxLibrary library;
  Footprint dip{"DIP4"};
  for (const char* designator : {"1", "2", "3", "4"})
    dip.pads.push_back({layer::kMultiLayer, 0, 0, 60, 60, 32, 1, 0, designator});
  // A string is no pad: the "U?" must not turn up among the pins that --pads prints for DIP4.
  dip.strings.push_back({layer::kTopOverlay, 0, 0, 60, 8, 0, "U?"});
  Footprint smd{"SOT23"};
  for (const char* designator : {"B", "C", "E"})
    smd.pads.push_back({layer::kTop, 0, 0, 24, 36, 0, 2, 0, designator});
  // The pad line expected for SOT23 is "B C E", so a pad without a designator adds neither a name
  // nor a blank.
  smd.pads.push_back({layer::kTop, 0, 0, 24, 36, 0, 2, 0, ""});  // no designator
  library.Add(4, smd);
  library.Add(1, dip);
  library.Add(2, Footprint{"OLD"});
  library.Delete(2);
  // Stays after the Add calls: the single record appended here ends the file, and the slot's
  // footprint reaches beyond it.
  library.SetSlot(0, "BROKEN", 6, 3, library.AppendRecords(test::TrackRecord({})));
  return library.Bytes();
}

TEST(CliLibrary, IndexedLibraryListsTheFootprintsInUseWithTheirPads) {
  test::TempDir dir;
  const auto path = dir.File("TRAXSTD.LIB");
  test::WriteBytes(path, IndexedLibrary());
  const std::string warning = "ferrovane-cli: " + path +
                              ": warning: footprint \"BROKEN\" runs past the end of the file; it "
                              "is listed without its drawing\n";

  auto run = RunCli("library " + Quote(path));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "BROKEN      \nDIP4        \nSOT23       \n");
  EXPECT_EQ(run.err, warning);

  // The same path twice is read twice: names are doubled rather than merged, and the warning comes
  // once per read. With --pads a tab follows the unpadded name, even where no pads are known, as
  // for BROKEN.
  run = RunCli("library --pads " + Quote(path) + " " + Quote(path));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "BROKEN\t\nBROKEN\t\nDIP4\t1 2 3 4\nDIP4\t1 2 3 4\nSOT23\tB C E\nSOT23\tB C E\n");
  EXPECT_EQ(run.err, warning + warning);

  run = RunCli("library --current " + Quote(path));
  EXPECT_EQ(run.out, "BROKEN      \n") << "the first slot in use";
}

TEST(CliLibrary, PadsOfBareNamesAndDamagedIndexes) {
  test::TempDir dir;
  const auto bare = dir.File("bare.lib"), damaged = dir.File("damaged.lib");
  test::WriteBytes(bare, test::LibraryBytes({"so8", "AXIAL0.4"}));
  test::AutotraxLibrary library;
  // Slots count from 0 here but from 1 in the message, so slot 7 is reported as index slot 8.
  library.SetSlot(7, "DIP14", 5, 1, 300);
  test::WriteBytes(damaged, library.Bytes());

  auto run = RunCli("library --pads " + Quote(bare));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "AXIAL0.4\t\nso8\t\n");

  // The bare library reads well before the damaged one fails, yet nothing of it is printed: a
  // failing file leaves standard output empty.
  run = RunCli("library " + Quote(bare) + " " + Quote(damaged));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "ferrovane-cli: " + damaged +
                         ": footprint \"DIP14\" (index slot 8) begins at record 300, inside the "
                         "index; the library is damaged.\n");

  // The two options exclude each other, which is a usage error with status 2, not the 1 of a file
  // that fails.
  run = RunCli("library --pads --current " + Quote(bare));
  EXPECT_EQ(run.status, 2);
}

}  // namespace
}  // namespace ferrovane
