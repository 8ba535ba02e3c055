// `ferrovane-cli.exe convert` interrupted from its console: Ctrl+Break
// runs the program's handler on a thread of its own, while the program's own
// thread goes on. The handler waits until the copy into a hard-linked target is
// done, and removes the temporary file, which the program still has open.
#include <windows.h>
// After windows.h.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/cli_runner.h"
#include "support/sample_netlist.h"
#include "support/test_files.h"

namespace ferrovane {
namespace {

namespace fs = std::filesystem;
using test::ManyPartsNetlist;

std::wstring Wide(const std::string& text) { return test::PathOf(text).wstring(); }

// The size of a file, or -1 where it cannot be read.
long long SizeOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data)) return -1;
  return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// The program, with TMP set to `temporary`; a console event goes to it alone
// (Break).
class Child {
 public:
  Child(const std::string& arguments, const std::string& temporary) {
    const std::wstring previous = Variable(L"TMP");
    ::SetEnvironmentVariableW(L"TMP", Wide(temporary).c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring command = Wide(test::Quote(test::CliProgram()) + " " + arguments);
    const BOOL started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0,
                                          nullptr, nullptr, &startup, &process_);
    ::SetEnvironmentVariableW(L"TMP", previous.empty() ? nullptr : previous.c_str());
    if (!started) throw std::runtime_error("cannot start " + test::CliProgram());
  }
  ~Child() {
    ::TerminateProcess(process_.hProcess, 1);
    ::CloseHandle(process_.hThread);
    ::CloseHandle(process_.hProcess);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Ended() const { return ::WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0; }
  // Ctrl+Break as Windows delivers it: the handlers run on a new thread of
  // the child's, at CtrlRoutine. GenerateConsoleCtrlEvent would need a
  // process group of the child's own and a console that passes events on;
  // Wine's console here refuses every event, and Wine ignores all events in
  // a new process group, not Ctrl+C alone.
  bool Break() const {
    const auto routine = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32"), "CtrlRoutine")));
    if (!routine) return false;
    const HANDLE thread =
        ::CreateRemoteThread(process_.hProcess, nullptr, 0, routine,
                             reinterpret_cast<void*>(CTRL_BREAK_EVENT), 0, nullptr);
    if (!thread) return false;
    ::CloseHandle(thread);
    return true;
  }
  DWORD Wait() const {
    ::WaitForSingleObject(process_.hProcess, 60000);
    DWORD status = 0;
    ::GetExitCodeProcess(process_.hProcess, &status);
    return status;
  }

 private:
  static std::wstring Variable(const wchar_t* name) {
    wchar_t value[32768];
    const DWORD size = ::GetEnvironmentVariableW(name, value, 32768);
    return size == 0 || size >= 32768 ? std::wstring() : std::wstring(value, size);
  }

  PROCESS_INFORMATION process_{};
};

// The result of converting `netlist`, by a run that is left alone.
std::string Converted(const test::TempDir& dir, const std::string& netlist) {
  const std::string source = dir.File("reference.net");
  test::WriteBytes(source, netlist);
  const std::string result =
      test::RunCli("convert --footprint x " + test::Quote(source) + " -").out;
  fs::remove(test::PathOf(source));
  return result;
}

// Windows ends a program interrupted so with STATUS_CONTROL_C_EXIT; Wine's
// own last handler with 0.
bool EndedByTheBreak(DWORD status) { return status == STATUS_CONTROL_C_EXIT || status == 0; }

class CliConsoleInterrupt : public testing::Test {
 protected:
  void SetUp() override { fs::create_directory(test::PathOf(temporary)); }

  const Child Run() const {
    return Child("convert --footprint x " + test::Quote(source) + " " + test::Quote(target),
                 temporary);
  }

  test::TempDir dir;
  std::string source = dir.File("in.net");
  std::string target = dir.File("out.net");
  std::string temporary = dir.File("tmp");  // TMP of the runs
};

// Once the program's own thread went on copying while the handler removed
// the temporary file and ended it: the target was cut short.
TEST_F(CliConsoleInterrupt, BreakInsideTheCopyWaitsUntilTheTargetIsWhole) {
  const std::string old = Converted(dir, ManyPartsNetlist(100));
  const std::string result = Converted(dir, ManyPartsNetlist(200000));
  test::WriteBytes(source, ManyPartsNetlist(200000));
  test::WriteBytes(target, old);
  const std::string twin = dir.File("twin.net");
  ASSERT_TRUE(::CreateHardLinkW(Wide(twin).c_str(), Wide(target).c_str(), nullptr));
  int landed = 0;
  for (int round = 0; round < 6; ++round) {
    test::WriteBytes(target, old);  // in place: the link stays
    const Child child = Run();
    // The size changes with the copy's first block.
    while (!child.Ended() && SizeOf(target) == static_cast<long long>(old.size())) {
    }
    const bool sent = !child.Ended() && child.Break();
    const DWORD status = child.Wait();
    EXPECT_TRUE(test::ReadBytes(target) == result) << "round " << round;
    EXPECT_TRUE(test::ReadBytes(twin) == result) << "round " << round << ": the link was broken";
    EXPECT_TRUE(fs::is_empty(test::PathOf(temporary))) << "round " << round;
    EXPECT_TRUE(!sent || EndedByTheBreak(status)) << "round " << round << ": " << status;
    landed += sent;
  }
  EXPECT_GT(landed, 0) << "no Ctrl+Break came inside the copy";
}

// Ctrl+Break while the conversion writes its temporary file, which the
// program holds open: the handler removes it (it could not, opened as the C
// run time opens files), and the target stays as it was.
TEST_F(CliConsoleInterrupt, BreakWhileConvertingLeavesNoTemporaryFile) {
  const std::string result = Converted(dir, ManyPartsNetlist(200000));
  test::WriteBytes(source, ManyPartsNetlist(200000));
  int interrupted = 0;
  for (int round = 0; round < 6; ++round) {
    test::WriteBytes(target, "old");
    const Child child = Run();
    ::Sleep(20 * round);
    const bool sent = child.Break();
    child.Wait();
    const std::string now = test::ReadBytes(target);
    EXPECT_TRUE(now == "old" || now == result) << "round " << round << ": " << now.size();
    // The source, the target and the runs' TMP, and nothing beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3)
        << "round " << round << ": a file beside the target was left";
    interrupted += sent && now == "old";
  }
  EXPECT_GT(interrupted, 0) << "no run was interrupted";
}

}  // namespace
}  // namespace ferrovane
