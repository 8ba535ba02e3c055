#include "platform/interrupt_cleanup.h"

#include <csignal>
#include <cstring>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "platform/native_path.h"
#include "platform/signals.h"

namespace ferrovane {

namespace {

using NativeChar = std::filesystem::path::value_type;

// The handler may only touch what is async-signal-safe: a fixed buffer that
// holds the name as the system spells it (UTF-16 on Windows).
NativeChar pendingPath[4096];
volatile std::sig_atomic_t pending = 0;

#ifdef _WIN32

// Run by the console on a thread of its own, for Ctrl+C, Ctrl+Break, the
// console's close box, a log-off or a shutdown: it waits until what is held
// is done, removes the file, and leaves the end to the next handler, the
// system's own, which ends the program as it always does. A Ctrl+C the
// program was started to ignore (a new process group) never reaches it.
BOOL WINAPI RemovePendingOnControl(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      break;
    default:
      return FALSE;
  }
  WaitOutHeldInterrupts();
  RemovePendingFile();
  return FALSE;
}

}  // namespace

InterruptCleanup::InterruptCleanup() { ::SetConsoleCtrlHandler(RemovePendingOnControl, TRUE); }

InterruptCleanup::~InterruptCleanup() { ::SetConsoleCtrlHandler(RemovePendingOnControl, FALSE); }

#else

// What each signal did before, put back when the cleanup goes.
void (*previous[std::size(kInterruptSignals)])(int);

// Runs on the program's own thread, the only one that takes these signals,
// and never while it holds them.
extern "C" void RemovePendingAndExit(int signal) {
  RemovePendingFile();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

InterruptCleanup::InterruptCleanup() {
  for (std::size_t i = 0; i < std::size(kInterruptSignals); ++i) {
    previous[i] = std::signal(kInterruptSignals[i], RemovePendingAndExit);
    // Ignored, it never ends the program, and nothing is left to remove.
    if (previous[i] == SIG_IGN) std::signal(kInterruptSignals[i], SIG_IGN);
  }
}

InterruptCleanup::~InterruptCleanup() {
  for (std::size_t i = 0; i < std::size(kInterruptSignals); ++i)
    std::signal(kInterruptSignals[i], previous[i]);
}

#endif

void RemovePendingFile() {
  if (!pending) return;
#ifdef _WIN32
  ::DeleteFileW(pendingPath);
#else
  ::unlink(pendingPath);
#endif
  pending = 0;
}

void RemoveOnInterrupt(const std::string& path) {
  pending = 0;
  if (path.empty()) return;
  const std::filesystem::path native = NativePath(path);
  const auto& name = native.native();
  if (name.size() >= std::size(pendingPath)) return;
  std::memcpy(pendingPath, name.c_str(), (name.size() + 1) * sizeof(NativeChar));
  pending = 1;
}

}  // namespace ferrovane
