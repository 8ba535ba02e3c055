// How `ferrovane-cli convert` puts its result into TARGET, run in the test
// process.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>

#include "cli_in_process.h"
#include "support/sample_netlist.h"
#include "support/test_files.h"

namespace ferrovane {
namespace {

namespace fs = std::filesystem;
using test::RunInProcess;

const std::string kConverted = test::SampleTarget("X", "X", "X");

class CliTarget : public testing::Test {
 protected:
  void SetUp() override {
    test::WriteBytes(source, test::kSampleNetlist);
    test::WriteBytes(target, "old");
  }

  std::size_t FolderSize() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()));
  }

  test::TempDir dir;
  std::string source = dir.File("in.net");
  std::string target = dir.File("out.net");
};

TEST_F(CliTarget, ReplacesThroughASymbolicLink) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links need a privilege on Windows that users seldom have";
#endif
  const std::string link = dir.File("link.net");
  fs::create_symlink("out.net", link);
  const auto run = RunInProcess({"convert", "--footprint", "x", source, link});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(test::ReadBytes(target), kConverted);
}

// Standard output is written as the conversion goes, and what it was given
// cannot be taken back: a run stopped on it keeps what it wrote. The source
// has its nets first, so that there is something written before the stop.
TEST_F(CliTarget, StoppedRunKeepsWhatStandardOutputWasGiven) {
  test::WriteBytes(source, "*NET*\r\n*SIGNAL* GND\r\nU1.7 U2.7\r\n*PART*\r\nU1 74LS00\r\n");
  const auto run = RunInProcess({"convert", source, "-"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, test::ExpectedNetlist({{"(", "GND", "U1-7", "U2-7", ")"}}));
  EXPECT_EQ(run.err,
            "ferrovane-cli: conversion stopped: no footprint for \"U1\" (give one with "
            "--map, --decal or --footprint)\n");
}

TEST_F(CliTarget, ReplacedFileKeepsItsMode) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows keeps no file modes, only a read-only mark, and a read-only file is "
                  "not replaced at all";
#endif
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const auto run = RunInProcess({"convert", "--footprint", "x", source, target});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadBytes(target), kConverted);
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A rename would cut the link: the result is copied into the file instead,
// and only once the conversion completed.
TEST_F(CliTarget, HardLinkedTargetKeepsItsLink) {
  const std::string twin = dir.File("twin.net");
  fs::create_hard_link(target, twin);

  auto run = RunInProcess({"convert", source, target});
  EXPECT_EQ(run.status, 1) << "no footprint: stopped";
  EXPECT_EQ(test::ReadBytes(twin), "old");

  run = RunInProcess({"convert", "--footprint", "x", source, target});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadBytes(twin), kConverted);
#ifndef _WIN32
  // MinGW's std::filesystem counts links through _wstat, which always says 1
  // on Windows; the twin's contents above show that the link held.
  EXPECT_EQ(fs::hard_link_count(target), 2u);
#endif
  EXPECT_EQ(FolderSize(), 3u) << "no temporary file left";
}

#ifndef _WIN32
// Owners as POSIX systems have them.
TEST_F(CliTarget, AnotherUsersFileKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file away needs root";
  ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
  const auto run = RunInProcess({"convert", "--footprint", "x", source, target});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadBytes(target), kConverted);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
}
#endif

}  // namespace
}  // namespace ferrovane
