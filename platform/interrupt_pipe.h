#pragma once

// The interrupts (SIGINT, SIGTERM and SIGHUP) for a program that waits in an
// event loop and runs threads it does not start itself, as a GUI toolkit
// does: those threads start with the signals open, and a handler that ended
// the program could run on any of them while the program's own thread is in
// the middle of copying a target into place. Here a handler, on whatever
// thread it runs, only writes the signal's number into a pipe; the event
// loop watches its read end and calls EndAsInterrupted, which removes the
// temporary file that RemoveOnInterrupt names and ends the program as the
// signal would have, so that its exit status tells the signal. Nothing ends
// while the program's thread is busy outside its loop, as in a copy into
// place: the signal waits in the pipe until it is done. A signal the program
// was started with ignored (by nohup) stays ignored. POSIX only; Windows
// tells a program its session's end through its windows.
#ifndef _WIN32

namespace ferrovane {

class InterruptPipe {
 public:
  InterruptPipe();
  ~InterruptPipe();
  InterruptPipe(const InterruptPipe&) = delete;
  InterruptPipe& operator=(const InterruptPipe&) = delete;

  // Readable once an interrupt has come.
  int descriptor() const { return readEnd_; }
  [[noreturn]] void EndAsInterrupted();

 private:
  int readEnd_ = -1;
};

}  // namespace ferrovane

#endif
