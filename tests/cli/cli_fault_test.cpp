// `ferrovane-cli convert` as a process of its own, under the faults a file
// tool meets: a full disk, kills, a second writer, attributes, signals of
// failed writes, an inherited ignore, a loop of links and a source that never
// ends. Each test reproduces the case that once went wrong.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>
#include <thread>
#include <vector>

#include "support/cli_runner.h"
#include "support/sample_netlist.h"
#include "support/test_files.h"

namespace ferrovane {
namespace {

namespace fs = std::filesystem;
using test::ManyPartsNetlist;
using test::Quote;
using test::RunCli;

// Starts the program with `arguments` and TMPDIR set to `temporary`; before
// it starts, `ignored` is set to be ignored, as nohup does for SIGHUP.
// `helpers` ("on" or "off") forces its read-ahead and write-behind threads
// on or off, whatever the processors.
pid_t Start(const std::vector<std::string>& arguments, const std::string& temporary,
            int ignored = 0, const char* helpers = nullptr) {
  const std::string program = test::CliProgram();
  const pid_t child = ::fork();
  if (child != 0) return child;
  if (ignored != 0) ::signal(ignored, SIG_IGN);
  ::setenv("TMPDIR", temporary.c_str(), 1);
  if (helpers) ::setenv("FERROVANE_HELPER_THREADS", helpers, 1);
  const int null = ::open("/dev/null", O_RDWR);
  ::dup2(null, 0);
  ::dup2(null, 1);
  ::dup2(null, 2);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

int Wait(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

class CliFault : public testing::Test {
 protected:
  void SetUp() override { fs::create_directory(temporary); }

  // The result of converting `source`, by a run that is left alone.
  std::string Converted(const std::string& netlist) {
    test::WriteBytes(dir.File("reference.net"), netlist);
    const auto run = RunCli("convert --footprint x " + Quote(dir.File("reference.net")) + " -");
    EXPECT_EQ(run.status, 0) << run.err;
    fs::remove(dir.File("reference.net"));
    return run.out;
  }

  // A target with a second hard link, which only a copy into it keeps.
  void MakeLinkedTarget(const std::string& contents) {
    test::WriteBytes(target, contents);
    fs::create_hard_link(target, dir.File("twin.net"));
  }

  test::TempDir dir;
  std::string source = dir.File("in.net");
  std::string target = dir.File("out.net");
  std::string temporary = dir.File("tmp");  // TMPDIR of the runs
};

// A tmpfs of 64 KiB, mounted for the test.
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& folder) : folder_(folder) {
    fs::create_directory(folder_);
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount(folder_.c_str());
  }
  bool mounted() const { return mounted_; }

 private:
  fs::path folder_;
  bool mounted_;
};

// Once the copy into a hard-linked target cut it to the 64 KiB that fitted;
// now the room is set aside first. A plain target is written beside and
// renamed, and the file beside goes.
TEST_F(CliFault, FullDiskLeavesTheOldTargetWhole) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  SmallDisk disk(dir.path() / "small");
  if (!disk.mounted()) GTEST_SKIP() << "tmpfs cannot be mounted here: " << std::strerror(errno);
  test::WriteBytes(source, ManyPartsNetlist(3000));  // about 180 KB of result
  const std::string old(20000, 'o');
  for (const bool linked : {true, false}) {
    const std::string onDisk = test::NameOf(dir.path() / "small" / "out.net");
    test::WriteBytes(onDisk, old);
    if (linked) fs::create_hard_link(onDisk, test::NameOf(dir.path() / "small" / "twin.net"));
    const auto run = RunCli("convert --footprint x " + Quote(source) + " " + Quote(onDisk), {},
                            "TMPDIR=" + Quote(temporary) + " ");
    EXPECT_EQ(run.status, 1) << linked;
    EXPECT_EQ(run.err, "ferrovane-cli: " + onDisk + ": Disk full.\n") << linked;
    EXPECT_EQ(test::ReadBytes(onDisk), old) << linked;
    const std::set<std::string> expected =
        linked ? std::set<std::string>{"out.net", "twin.net"} : std::set<std::string>{"out.net"};
    EXPECT_EQ(test::NamesIn(dir.path() / "small"), expected) << linked;
    EXPECT_TRUE(test::NamesIn(temporary).empty()) << linked;
    for (const auto& name : expected) fs::remove(dir.path() / "small" / name);
  }
}

// SIGTERM or SIGINT at any moment of a run into a hard-linked target leaves
// it old or new, never a mix (which 9 of 50 once did), and no temporary file.
TEST_F(CliFault, KillsLeaveAHardLinkedTargetOldOrNew) {
  const std::string old = Converted(ManyPartsNetlist(100));
  const std::string result = Converted(ManyPartsNetlist(60000));
  test::WriteBytes(source, ManyPartsNetlist(60000));
  MakeLinkedTarget(old);
  int interrupted = 0;
  for (int round = 0; round < 40; ++round) {
    test::WriteBytes(target, old);  // in place: the link stays
    const pid_t child = Start({"convert", "--footprint", "x", source, target}, temporary, 0,
                              round % 4 < 2 ? "on" : "off");
    std::this_thread::sleep_for(std::chrono::milliseconds(2 * round));
    ::kill(child, round % 2 ? SIGINT : SIGTERM);
    const int status = Wait(child);
    interrupted += WIFSIGNALED(status);
    const std::string now = test::ReadBytes(target);
    EXPECT_TRUE(now == old || now == result)
        << "round " << round << ": " << now.size() << " bytes, status " << status;
    EXPECT_TRUE(test::NamesIn(temporary).empty()) << "round " << round;
  }
  EXPECT_GT(interrupted, 0) << "no run was interrupted";
  EXPECT_EQ(fs::hard_link_count(target), 2u);
}

// An interrupt sent the moment the copy into a hard-linked target begins
// (its size changes with the first block) waits until the copy is whole,
// with the read-ahead and write-behind threads running and without them.
// Once the signal was taken on one of those threads, whose handler ended
// the program there: the target was cut short and the old bytes gone.
TEST_F(CliFault, InterruptsInsideTheCopyWaitUntilTheTargetIsWhole) {
  const std::string old = Converted(ManyPartsNetlist(100));
  const std::string result = Converted(ManyPartsNetlist(200000));
  test::WriteBytes(source, ManyPartsNetlist(200000));
  MakeLinkedTarget(old);
  int landed = 0;
  for (const char* helpers : {"on", "off"}) {
    for (const bool strict : {false, true}) {
      for (const int interrupt : {SIGINT, SIGTERM, SIGHUP}) {
        const std::string run = std::string("helpers ") + helpers + (strict ? ", --strict" : "") +
                                ", signal " + std::to_string(interrupt);
        test::WriteBytes(target, old);
        std::vector<std::string> arguments{"convert", "--footprint", "x", source, target};
        if (strict) arguments.insert(arguments.begin() + 1, "--strict");
        const pid_t child = Start(arguments, temporary, 0, helpers);
        int status = 0;
        bool ended = false;
        struct stat now {};
        while (!(ended = ::waitpid(child, &status, WNOHANG) == child) &&
               (::stat(target.c_str(), &now) != 0 || now.st_size == std::ssize(old))) {
        }
        if (!ended) {
          ::kill(child, interrupt);
          status = Wait(child);
        }
        const std::string bytes = test::ReadBytes(target);
        EXPECT_EQ(bytes.size(), result.size()) << run;
        EXPECT_TRUE(bytes == result) << run;
        EXPECT_TRUE(test::NamesIn(temporary).empty()) << run;
        landed += WIFSIGNALED(status) && WTERMSIG(status) == interrupt;
      }
    }
  }
  // A run that had ended before the signal came tells nothing.
  std::cout << landed << " of 12 interrupts came inside the copy\n";
  EXPECT_GT(landed, 6);
  EXPECT_EQ(fs::hard_link_count(target), 2u);
}

// Two runs into one hard-linked target take turns: the target holds one
// result whole (they once interleaved, both with exit status 0).
TEST_F(CliFault, TwoWritersTakeTurns) {
  const std::string first = dir.File("first.net"), second = dir.File("second.net");
  test::WriteBytes(first, ManyPartsNetlist(30000, "AAAAAA"));
  test::WriteBytes(second, ManyPartsNetlist(30000, "BBBBBB"));
  const std::string results[] = {Converted(ManyPartsNetlist(30000, "AAAAAA")),
                                 Converted(ManyPartsNetlist(30000, "BBBBBB"))};
  MakeLinkedTarget("old");
  for (int round = 0; round < 20; ++round) {
    const pid_t one = Start({"convert", "--footprint", "x", first, target}, temporary);
    const pid_t two = Start({"convert", "--footprint", "x", second, target}, temporary);
    EXPECT_EQ(Wait(one), 0);
    EXPECT_EQ(Wait(two), 0);
    const std::string now = test::ReadBytes(target);
    EXPECT_TRUE(now == results[0] || now == results[1]) << "round " << round;
  }
}

// An access ACL as its extended attribute holds it: version 2, then entries
// of tag, permissions and id. This one is `setfacl -m u:nobody:rw`'s on a
// file of mode 0644: user::rw-, user:nobody:rw-, group::r--, mask::rw-,
// other::r--.
std::string NobodyMayWriteAcl() {
  std::string acl;
  const auto add32 = [&acl](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) acl += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const auto entry = [&](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
    acl += static_cast<char>(tag & 0xFF);
    acl += static_cast<char>(tag >> 8);
    acl += static_cast<char>(perm & 0xFF);
    acl += static_cast<char>(perm >> 8);
    add32(id);
  };
  add32(2);
  entry(0x01, 6, 0xFFFFFFFF);  // user::rw-
  entry(0x02, 6, 65534);       // user:nobody:rw-
  entry(0x04, 4, 0xFFFFFFFF);  // group::r--
  entry(0x10, 6, 0xFFFFFFFF);  // mask::rw-
  entry(0x20, 4, 0xFFFFFFFF);  // other::r--
  return acl;
}

std::string Attribute(const std::string& path, const char* name) {
  char value[256];
  const ssize_t size = ::getxattr(path.c_str(), name, value, sizeof value);
  return size < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(size));
}

// The rename once dropped `user.note` and the ACL, and widened the group's
// rights to the mask. Now the file beside gets them all before the rename.
TEST_F(CliFault, RenamedTargetKeepsAttributesAndAcl) {
  test::WriteBytes(source, ManyPartsNetlist(3));
  test::WriteBytes(target, "old");
  const std::string acl = NobodyMayWriteAcl();
  if (::setxattr(target.c_str(), "user.note", "kept", 4, 0) != 0 ||
      ::setxattr(target.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << "this file system keeps no extended attributes or ACLs: "
                 << std::strerror(errno);
  struct stat before {};
  ::stat(target.c_str(), &before);
  const auto run = RunCli("convert --footprint x " + Quote(source) + " " + Quote(target));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadBytes(target), Converted(ManyPartsNetlist(3)));
  EXPECT_EQ(Attribute(target, "user.note"), "kept");
  EXPECT_EQ(Attribute(target, "system.posix_acl_access"), acl);
  struct stat after {};
  ::stat(target.c_str(), &after);
  EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
  EXPECT_NE(after.st_ino, before.st_ino) << "renamed";
  EXPECT_EQ(test::NamesIn(dir.path()), (std::set<std::string>{"in.net", "out.net", "tmp"}));
}

// An attribute the user can read but not set (security.*, for root only)
// cannot go to the file beside: the target is written in place and keeps it.
TEST_F(CliFault, AttributeThatCannotBeCopiedKeepsTheTargetInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set a security attribute";
  if (std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "setpriv is missing";
  test::WriteBytes(source, ManyPartsNetlist(3));
  test::WriteBytes(target, "old");
  if (::setxattr(target.c_str(), "security.ferrovane", "root's", 6, 0) != 0)
    GTEST_SKIP() << "no security attributes here: " << std::strerror(errno);
  ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chown(dir.path().c_str(), 65534, 65534), 0);
  ::chmod(source.c_str(), 0644);
  struct stat before {};
  ::stat(target.c_str(), &before);
  const auto run = RunCli("convert --footprint x " + Quote(source) + " " + Quote(target), {},
                          "setpriv --reuid=65534 --regid=65534 --clear-groups ");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadBytes(target), Converted(ManyPartsNetlist(3)));
  EXPECT_EQ(Attribute(target, "security.ferrovane"), "root's");
  struct stat after {};
  ::stat(target.c_str(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
}

// A file bound onto the target cannot be renamed over (EBUSY, once "I/O
// error 16."): it is written in place.
TEST_F(CliFault, BindMountedTargetIsWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "bind mounts need root";
  test::WriteBytes(source, ManyPartsNetlist(3));
  const std::string bound = dir.File("bound.net");
  test::WriteBytes(bound, "old");
  test::WriteBytes(target, "under");
  if (::mount(bound.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
    GTEST_SKIP() << "no bind mounts here: " << std::strerror(errno);
  const auto run = RunCli("convert --footprint x " + Quote(source) + " " + Quote(target));
  ::umount(target.c_str());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadBytes(bound), Converted(ManyPartsNetlist(3)));
  EXPECT_EQ(test::NamesIn(dir.path()),
            (std::set<std::string>{"bound.net", "in.net", "out.net", "tmp"}));
}

// A reader that goes (`| head -c 10`) and a file size limit (`ulimit -f`)
// once killed the program by SIGPIPE or SIGXFSZ and left its temporary file.
// The broken pipe ends the run quietly; the size limit is reported.
TEST_F(CliFault, FailedWritesLeaveNoTemporaryFile) {
  test::WriteBytes(source, ManyPartsNetlist(60000));
  test::WriteBytes(target, "old");
  struct Case {
    std::string command;
    std::string err;
  };
  const std::string cli = Quote(test::CliProgram()) + " convert --footprint x " + Quote(source);
  const std::string err = Quote(dir.File("err"));
  const Case cases[] = {
      {cli + " - 2>" + err + " | head -c 10 >/dev/null; exit ${PIPESTATUS[0]}", ""},
      {cli + " --strict - 2>" + err + " | head -c 10 >/dev/null; exit ${PIPESTATUS[0]}", ""},
      {"ulimit -f 64; " + cli + " " + Quote(target) + " 2>" + err,
       "ferrovane-cli: " + target + ": I/O error 27.\n"},
  };
  for (const auto& c : cases) {
    const std::string command =
        "TMPDIR=" + Quote(temporary) + " bash -c " + Quote(c.command) + " </dev/null";
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << c.command << ": " << raw;
    EXPECT_EQ(test::ReadBytes(dir.File("err")), c.err) << c.command;
    EXPECT_TRUE(test::NamesIn(temporary).empty()) << c.command;
    EXPECT_EQ(test::NamesIn(dir.path()), (std::set<std::string>{"err", "in.net", "out.net", "tmp"}))
        << c.command;
    EXPECT_EQ(test::ReadBytes(target), "old") << c.command;
  }
}

// Started with SIGHUP ignored (nohup), or SIGINT (a shell's background job),
// the program once put its own handler in and was killed by the signal.
TEST_F(CliFault, SignalsIgnoredAtStartStayIgnored) {
  const std::string fifo = dir.File("in.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A program that was killed leaves the pipe without a reader.
  const auto pipeSignal = ::signal(SIGPIPE, SIG_IGN);
  for (const int ignored : {SIGHUP, SIGINT}) {
    test::WriteBytes(target, "old");
    const pid_t child = Start({"convert", "--footprint", "x", fifo, target}, temporary, ignored);
    const int writer = ::open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "*PART*\r\n", 8), 8);
    // The file beside the target shows that the conversion runs.
    for (int wait = 0; wait < 500 && test::NamesIn(dir.path()).size() < 4; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(child, ignored);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(::write(writer, "U1 74LS00\r\n", 11), 11) << ignored;
    ::close(writer);
    EXPECT_EQ(Wait(child), 0) << ignored;
    EXPECT_EQ(test::ReadBytes(target),
              test::ExpectedNetlist({test::ComponentBlock("U1", "X", "74LS00")}))
        << ignored;
  }
  ::signal(SIGPIPE, pipeSignal);
}

// A loop of links was once replaced by a regular file, with exit status 0.
TEST_F(CliFault, SymbolicLinkLoopIsRefused) {
  test::WriteBytes(source, ManyPartsNetlist(3));
  fs::create_symlink("l2", dir.File("l1"));
  fs::create_symlink("l1", dir.File("l2"));
  const auto run = RunCli("convert --footprint x " + Quote(source) + " " + Quote(dir.File("l1")));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "ferrovane-cli: " + dir.File("l1") + ": Invalid filename.\n");
  EXPECT_TRUE(fs::is_symlink(dir.File("l1")));
  EXPECT_TRUE(fs::is_symlink(dir.File("l2")));
  EXPECT_EQ(test::NamesIn(dir.path()), (std::set<std::string>{"in.net", "l1", "l2", "tmp"}));
}

// /dev/zero as a library once grew to gigabytes and ended in bad_alloc.
// AddressSanitizer reserves terabytes of address space for its shadow memory,
// so a limit on it would stop the program before it starts; there the bound
// is seen without the limit.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kAddressSpaceLimit = "";
#else
constexpr const char* kAddressSpaceLimit = "ulimit -v 1000000; ";
#endif

TEST_F(CliFault, LibraryThatNeverEndsIsGivenUp) {
  const auto run = RunCli("library /dev/zero", {}, kAddressSpaceLimit);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "ferrovane-cli: /dev/zero: holds more than 1048576 records without its last one; no "
            "footprint library is that large.\n");
  EXPECT_EQ(run.out, "");
}

// A source without line ends is refused at its first line, not read until
// memory runs out.
TEST_F(CliFault, SourceThatNeverEndsIsRefused) {
  const auto run = RunCli("convert --footprint dip14 /dev/zero -", {}, kAddressSpaceLimit);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "ferrovane-cli: /dev/zero: line 1: The line is longer than 64 MiB, which no text "
            "netlist holds.\n");
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace ferrovane
