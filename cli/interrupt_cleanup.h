#pragma once

#include <string>

namespace ferrovane::cli {

// While it lives, an interrupt (Ctrl-C, a hang-up, a kill) removes the given
// temporary file before the program ends, so no half-written file is left.
class InterruptCleanup {
 public:
  explicit InterruptCleanup(const std::string& path);
  ~InterruptCleanup();
  InterruptCleanup(const InterruptCleanup&) = delete;
  InterruptCleanup& operator=(const InterruptCleanup&) = delete;
};

}  // namespace ferrovane::cli
