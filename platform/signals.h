#pragma once

#ifndef _WIN32
#include <signal.h>
#endif

namespace ferrovane {

// A write into a pipe whose reader has gone, or past the user's limit on
// file sizes, then fails with an error (EPIPE, EFBIG) that the program reports
// and cleans up after, where the signal for it (SIGPIPE, SIGXFSZ) would end
// the program at once and leave its temporary file behind. Windows has
// neither signal.
void IgnoreWriteSignals();

// While it lives, the signals that ask the program to end (SIGINT, SIGTERM
// and SIGHUP) wait; one that came meanwhile arrives when it goes. What it
// guards is never left half done, but the program still ends. On Windows,
// where Ctrl-C runs its handler on a thread of its own, nothing is held.
class HeldInterrupts {
 public:
  HeldInterrupts();
  ~HeldInterrupts();
  HeldInterrupts(const HeldInterrupts&) = delete;
  HeldInterrupts& operator=(const HeldInterrupts&) = delete;

 private:
#ifndef _WIN32
  sigset_t previous_;
#endif
};

}  // namespace ferrovane
