#pragma once

#include <string>

namespace ferrovane {

// While it lives, an interrupt (Ctrl-C, a hang-up, a kill; on Windows also
// Ctrl+Break and the console's close) removes the temporary file named by
// RemoveOnInterrupt before the program ends, so no half-written file is
// left; one that comes while interrupts are held (HeldInterrupts) waits
// until they are let go. A signal the program was started with ignored (by
// nohup, or by a shell for a background job) stays ignored.
class InterruptCleanup {
 public:
  InterruptCleanup();
  ~InterruptCleanup();
  InterruptCleanup(const InterruptCleanup&) = delete;
  InterruptCleanup& operator=(const InterruptCleanup&) = delete;
};

// Removes the file that RemoveOnInterrupt names, if any: for the handlers
// above, and for a program that ends by another road (an interrupt taken in
// its event loop, a fatal error, a lost display, the end of the session).
// Async-signal-safe.
void RemovePendingFile();

// Names the file an interrupt removes; empty for none. The file's owner names
// it with interrupts held from the file's creation, so that no interrupt
// comes between; a name too long for the handler's buffer is not kept.
void RemoveOnInterrupt(const std::string& path);

}  // namespace ferrovane
