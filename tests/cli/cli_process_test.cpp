// `ferrovane-cli` as a process of its own: exit status, signals, and targets
// seen by an unprivileged user.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "support/cli_runner.h"
#include "support/sample_netlist.h"
#include "support/test_files.h"

namespace ferrovane {
namespace {

namespace fs = std::filesystem;
using test::Quote;
using test::RunCli;

TEST(CliProcess, ExitStatus) {
  auto run = RunCli("--version");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "1.2\n");
  run = RunCli("convert a");
  EXPECT_EQ(run.status, 2);
  run = RunCli("convert --footprint x /nonexistent/in.net -");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "ferrovane-cli: /nonexistent/in.net: Invalid filename.\n");

  test::TempDir dir;
  test::WriteBytes(dir.File("in.net"), test::kSampleNetlist);
  run = RunCli("convert --footprint= - -", dir.File("in.net"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, 13), "[\r\nU1\r\n\r\n74LS") << "an empty footprint line";
}

// An interrupt while the source is still coming removes the temporary file
// and leaves the target as it was.
TEST(CliProcess, InterruptLeavesNoTemporaryFile) {
  test::TempDir dir;
  const std::string fifo = dir.File("in.net"), target = dir.File("out.net");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  test::WriteBytes(target, "old");
  const std::string program = test::CliProgram();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::execl(program.c_str(), program.c_str(), "convert", "--footprint", "x", fifo.c_str(),
            target.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const int writer = ::open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "*PART*\r\n", 8), 8);
  // The temporary file beside the target shows that the conversion runs.
  fs::path temporary;
  for (int wait = 0; wait < 500 && temporary.empty(); ++wait) {
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename().string().starts_with(".out.net.")) temporary = entry.path();
    if (temporary.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(temporary.empty());
  // Private while it exists (it was once 0644, readable by all): the
  // target's mode comes only just before the rename.
  EXPECT_EQ(fs::status(temporary).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // The cleanup is armed just after the file is made; the program then
  // waits for more of the source.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ::kill(child, SIGTERM);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(writer);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_EQ(test::ReadBytes(target), "old");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 2u) << "only the source and the target";
}

// Targets as a user without privileges sees them. The tests run as root in
// CI, so the program is run as nobody there.
class CliUnprivileged : public testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as another user";
    if (std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "setpriv is missing";
    test::WriteBytes(source, test::kSampleNetlist);
    test::WriteBytes(target, "old");
  }

  test::CliRun RunAsNobody(const std::string& path) const {
    return RunCli("convert --footprint x " + Quote(source) + " " + Quote(path), "/dev/null",
                  "setpriv --reuid=65534 --regid=65534 --clear-groups ");
  }

  test::TempDir dir;
  std::string source = dir.File("in.net");
  std::string target = dir.File("out.net");
};

TEST_F(CliUnprivileged, ReadOnlyTargetIsRefusedAndUntouched) {
  ::chmod(target.c_str(), 0644);  // root's own, not writable for nobody
  const auto run = RunAsNobody(target);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "ferrovane-cli: " + target + ": File access denied.\n");
  EXPECT_EQ(test::ReadBytes(target), "old");
}

// Root's file, writable for all, in a folder where nobody cannot create a
// file: a rename would not even work, and would give the file away.
TEST_F(CliUnprivileged, AnotherUsersTargetIsWrittenInPlace) {
  ::chmod(target.c_str(), 0666);
  ::chmod(dir.path().c_str(), 0755);
  const auto run = RunAsNobody(target);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadBytes(target).substr(0, 7), "[\r\nU1\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 0u);
  EXPECT_EQ(info.st_mode & 07777, 0666u);
}

}  // namespace
}  // namespace ferrovane
