#include "platform/interrupt_cleanup.h"

#include <csignal>
#include <cstring>
#include <filesystem>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "platform/native_path.h"

namespace ferrovane {

namespace {

using NativeChar = std::filesystem::path::value_type;

// The handler may only touch what is async-signal-safe: a fixed buffer that
// holds the name as the system spells it (UTF-16 on Windows).
NativeChar pendingPath[4096];
volatile std::sig_atomic_t pending = 0;

constexpr int kSignals[] = {
    SIGINT,
    SIGTERM,
#ifndef _WIN32
    SIGHUP,
#endif
};
// What each signal did before, put back when the cleanup goes.
void (*previous[std::size(kSignals)])(int);

extern "C" void RemovePendingAndExit(int signal) {
  if (pending) {
#ifdef _WIN32
    ::_wunlink(pendingPath);
#else
    ::unlink(pendingPath);
#endif
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

InterruptCleanup::InterruptCleanup() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    previous[i] = std::signal(kSignals[i], RemovePendingAndExit);
    // Ignored, it never ends the program, and nothing is left to remove.
    if (previous[i] == SIG_IGN) std::signal(kSignals[i], SIG_IGN);
  }
}

InterruptCleanup::~InterruptCleanup() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) std::signal(kSignals[i], previous[i]);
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
