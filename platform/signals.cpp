#include "platform/signals.h"

#include <utility>

#ifdef _WIN32
#include <windows.h>

#include <atomic>
#endif

namespace ferrovane {

#ifdef _WIN32

namespace {

// Entered by each HeldInterrupts and by the control handler, which never
// leaves it: the program ends while the handler's thread holds it. A
// critical section may be entered again by the thread that holds it, so
// held interrupts may nest.
CRITICAL_SECTION& HoldLock() {
  static struct Lock {
    Lock() { ::InitializeCriticalSection(&section); }
    CRITICAL_SECTION section;
  } lock;
  return lock.section;
}

// Set by a control handler that waits, so that the thread it waits for
// stops once it lets go, as a pending signal ends a POSIX program there, and
// does not go on to finish the run as if nothing had been asked.
std::atomic<bool> interruptWaiting = false;
thread_local int heldHere = 0;

}  // namespace

void IgnoreWriteSignals() {}

HeldInterrupts::HeldInterrupts() {
  ::EnterCriticalSection(&HoldLock());
  ++heldHere;
}

HeldInterrupts::~HeldInterrupts() {
  --heldHere;
  ::LeaveCriticalSection(&HoldLock());
  if (heldHere == 0 && interruptWaiting)
    for (;;) ::Sleep(INFINITE);  // the handler ends the program
}

std::thread StartHelperThread(std::function<void()> work) { return std::thread(std::move(work)); }

void WaitOutHeldInterrupts() {
  interruptWaiting = true;
  ::EnterCriticalSection(&HoldLock());
}

#else

namespace {

sigset_t Interrupts() {
  sigset_t interrupts;
  ::sigemptyset(&interrupts);
  for (const int signal : kInterruptSignals) ::sigaddset(&interrupts, signal);
  return interrupts;
}

}  // namespace

void IgnoreWriteSignals() {
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
}

// sigprocmask is the calling thread's alone too, but unspecified once a
// process has threads; pthread_sigmask says which thread it means.
HeldInterrupts::HeldInterrupts() {
  const sigset_t interrupts = Interrupts();
  ::pthread_sigmask(SIG_BLOCK, &interrupts, &previous_);
}

HeldInterrupts::~HeldInterrupts() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

// A new thread inherits its maker's mask; blocking the interrupts from within
// the thread would leave a moment in which one could reach it.
std::thread StartHelperThread(std::function<void()> work) {
  const HeldInterrupts inherited;
  return std::thread(std::move(work));
}

#endif

}  // namespace ferrovane
