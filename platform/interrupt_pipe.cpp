#include "platform/interrupt_pipe.h"

#ifndef _WIN32

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>

#include "platform/interrupt_cleanup.h"
#include "platform/io_error.h"
#include "platform/signals.h"

namespace ferrovane {

namespace {

// What each signal did before, put back when the pipe goes.
struct sigaction previous[std::size(kInterruptSignals)];
int writeEnd = -1;

// Async-signal-safe: one write, and errno as it was. A full pipe already
// holds a signal to end on.
extern "C" void WriteSignal(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
  errno = saved;
}

}  // namespace

InterruptPipe::InterruptPipe() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) throw SystemIoError(errno, "interrupt pipe");
  readEnd_ = ends[0];
  writeEnd = ends[1];
  for (std::size_t i = 0; i < std::size(kInterruptSignals); ++i) {
    struct sigaction action {};
    action.sa_handler = WriteSignal;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(kInterruptSignals[i], nullptr, &previous[i]);
    if (previous[i].sa_handler != SIG_IGN) ::sigaction(kInterruptSignals[i], &action, nullptr);
  }
}

InterruptPipe::~InterruptPipe() {
  for (std::size_t i = 0; i < std::size(kInterruptSignals); ++i)
    ::sigaction(kInterruptSignals[i], &previous[i], nullptr);
  ::close(readEnd_);
  ::close(writeEnd);
  writeEnd = -1;
}

void InterruptPipe::EndAsInterrupted() {
  unsigned char number = SIGTERM;
  if (::read(readEnd_, &number, 1) != 1) number = SIGTERM;
  RemovePendingFile();
  const int signal = number;
  std::signal(signal, SIG_DFL);
  sigset_t only;
  ::sigemptyset(&only);
  ::sigaddset(&only, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
  // A signal whose default is not to end (none of these three) would
  // return here.
  ::_exit(128 + signal);
}

}  // namespace ferrovane

#endif
