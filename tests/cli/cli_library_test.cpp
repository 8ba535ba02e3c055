// End-to-end runs of `ferrovane-cli library`.
#include <gtest/gtest.h>

#include "support/cli_runner.h"
#include "support/library_files.h"
#include "support/test_files.h"

namespace ferrovane {
namespace {

using test::Quote;
using test::RunCli;

TEST(CliLibrary, ListsSuccessiveReadsAsStored) {
  test::TempDir dir;
  const auto first = dir.File("first.lib"), second = dir.File("second.lib");
  test::WriteBytes(first, test::LibraryBytes({"so8", "AXIAL0.4"}));
  test::WriteBytes(second, test::LibraryBytes({"DIP8", "FULLNAME1234"}));

  auto run = RunCli("library " + Quote(first) + " " + Quote(second));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "AXIAL0.4    \nDIP8        \nso8         \n");

  run = RunCli("library --current " + Quote(first) + " " + Quote(second));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "AXIAL0.4    \n") << "the first entry of the list before the second sort";
}

TEST(CliLibrary, FailuresNameTheFile) {
  test::TempDir dir;
  const auto good = dir.File("good.lib"), truncated = dir.File("short.lib");
  test::WriteBytes(good, test::LibraryBytes({"DIP8"}));
  test::WriteBytes(truncated, test::LibraryBytes({"DIP8"}).substr(0, 20));
  const struct {
    std::string file;
    std::string message;
  } cases[] = {{dir.File("missing.lib"), "File not found."},
               {truncated, "Read beyond end of file."}};
  for (const auto& c : cases) {
    const auto run = RunCli("library " + Quote(good) + " " + Quote(c.file));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "ferrovane-cli: " + c.file + ": " + c.message + "\n");
  }
}

}  // namespace
}  // namespace ferrovane
