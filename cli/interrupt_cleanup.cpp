/*
 * Removes one temporary file when a signal ends the program. Path and flag are globals shared with
 * the handler, so the constructor fills both before installing it.
 */
#include "cli/interrupt_cleanup.h"

#include <csignal>
#include <cstring>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace ferrovane::cli {

namespace {

// The handler may only touch what is async-signal-safe: a fixed buffer.
char pendingPath[4096];
volatile std::sig_atomic_t pending = 0;

constexpr int kSignals[] = {
    SIGINT, SIGTERM,
#ifndef _WIN32
    SIGHUP,
#endif
};

extern "C" void RemovePendingAndExit(int signal) {
  if (pending) {
#ifdef _WIN32
    std::remove(pendingPath);
#else
    ::unlink(pendingPath);
#endif
  }
  // With the default action restored, the raised signal ends the process as that signal.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

InterruptCleanup::InterruptCleanup(const std::string& path) {
  // A path of 4095 bytes still fits with its terminating null; a longer one arms nothing.
  if (path.size() >= sizeof pendingPath) return;
  std::memcpy(pendingPath, path.c_str(), path.size() + 1);
  pending = 1;
  for (int signal : kSignals) std::signal(signal, RemovePendingAndExit);
}

InterruptCleanup::~InterruptCleanup() {
  pending = 0;
  for (int signal : kSignals) std::signal(signal, SIG_DFL);
}

}  // namespace ferrovane::cli
