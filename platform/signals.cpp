/*
 * Holds signals back by changing the signal mask and later puts the earlier mask back; on Windows
 * these functions do nothing.
 */
#include "platform/signals.h"

namespace ferrovane {

#ifdef _WIN32

void IgnoreWriteSignals() {}

HeldInterrupts::HeldInterrupts() = default;
HeldInterrupts::~HeldInterrupts() = default;

#else

void IgnoreWriteSignals() {
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
}

HeldInterrupts::HeldInterrupts() {
  sigset_t interrupts;
  ::sigemptyset(&interrupts);
  ::sigaddset(&interrupts, SIGINT);
  ::sigaddset(&interrupts, SIGTERM);
  ::sigaddset(&interrupts, SIGHUP);
  ::sigprocmask(SIG_BLOCK, &interrupts, &previous_);
}

// Restoring the saved mask, rather than unblocking, keeps signals held when guards nest.
HeldInterrupts::~HeldInterrupts() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }

#endif

}  // namespace ferrovane
