#pragma once

#include <functional>
#include <thread>

#ifndef _WIN32
#include <signal.h>
#endif

namespace ferrovane {

#ifndef _WIN32
// The signals that ask the program to end: a Ctrl-C, a kill, a hang-up.
inline constexpr int kInterruptSignals[] = {SIGINT, SIGTERM, SIGHUP};
#endif

// A write into a pipe whose reader has gone, or past the user's limit on
// file sizes, then fails with an error (EPIPE, EFBIG) that the program reports
// and cleans up after, where the signal for it (SIGPIPE, SIGXFSZ) would end
// the program at once and leave its temporary file behind. Windows has
// neither signal.
void IgnoreWriteSignals();

// While it lives, the signals that ask the program to end (SIGINT, SIGTERM
// and SIGHUP; on Windows the console's Ctrl+C, Ctrl+Break and close) wait;
// one that came meanwhile arrives when it goes. What it guards is never left
// half done, but the program still ends. It holds them for the thread that
// made it: the only thread that takes them, as every other is started by
// StartHelperThread.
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

// Every thread the program starts beside the one that runs it is started
// here, and never takes an interrupt: a signal sent to the process goes to a
// thread that does not block it, and its handler, run on a helper while the
// program's own thread holds interrupts, would end the program in the middle
// of what they guard. The thread is made with the three signals blocked, so
// that it has them blocked from its first instruction on. On Windows a
// console's control handler runs on a thread of its own anyway, and waits
// for HeldInterrupts (WaitOutHeldInterrupts).
std::thread StartHelperThread(std::function<void()> work);

#ifdef _WIN32
// For a console's control handler, which ends the program: returns once no
// HeldInterrupts lives, and keeps any more from being made, so that the
// program ends between two of them.
void WaitOutHeldInterrupts();
#endif

}  // namespace ferrovane
