#pragma once

#include <string>

namespace ferrovane::cli {

// While it lives, an interrupt (Ctrl-C, a hang-up, a kill) removes the given
// temporary file before the program ends, so no half-written file is left.
// An empty path arms nothing. A signal the program was started with ignored
// (by nohup, or by a shell for a background job) stays ignored.
class InterruptCleanup {
 public:
  explicit InterruptCleanup(const std::string& path);
  ~InterruptCleanup();
  InterruptCleanup(const InterruptCleanup&) = delete;
  InterruptCleanup& operator=(const InterruptCleanup&) = delete;

 private:
  bool armed_ = false;
};

}  // namespace ferrovane::cli
