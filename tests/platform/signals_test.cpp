// The rule that keeps an interrupt off the threads the program starts: they
// block SIGINT, SIGTERM and SIGHUP from their first instruction, and the
// thread that started one takes them as before.
#include "platform/signals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#ifndef _WIN32
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace ferrovane {
namespace {

#ifndef _WIN32

bool Blocked(int signal) {
  sigset_t mask;
  ::pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  return ::sigismember(&mask, signal) == 1;
}

TEST(HelperThread, TakesNoInterruptAndLeavesItsStarterAsItWas) {
  constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};
  bool blockedThere[3] = {};
  bool otherBlocked = true;
  StartHelperThread([&] {
    for (int i = 0; i < 3; ++i) blockedThere[i] = Blocked(kInterrupts[i]);
    otherBlocked = Blocked(SIGUSR1);
  }).join();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(blockedThere[i]) << kInterrupts[i];
    EXPECT_FALSE(Blocked(kInterrupts[i])) << kInterrupts[i];
  }
  EXPECT_FALSE(otherBlocked) << "only the interrupts are the starter's alone";
}

// A signal sent to the process while its own thread holds interrupts waits
// for it, although a helper is running: no thread may take it meanwhile.
TEST(HelperThread, SignalSentWhileHeldWaitsForTheHolder) {
  static volatile sig_atomic_t taken = 0;
  const auto previous = ::signal(SIGHUP, [](int) { taken = 1; });
  {
    // Started before the hold, so that it does not inherit the hold's mask.
    std::atomic<bool> stop = false;
    std::thread helper = StartHelperThread([&] {
      while (!stop) {
      }
    });
    const HeldInterrupts held;
    ::kill(::getpid(), SIGHUP);
    EXPECT_EQ(taken, 0);
    stop = true;
    helper.join();
    EXPECT_EQ(taken, 0);
  }  // let go: the signal comes now, here
  EXPECT_EQ(taken, 1);
  ::signal(SIGHUP, previous);
}

#endif

}  // namespace
}  // namespace ferrovane
