#pragma once

#include <iosfwd>

#include "platform/byte_stream.h"

namespace ferrovane::cli {

// The standard streams a command works with, and whether standard input is
// a terminal (a user who can answer prompts). The program hands over its
// own; tests hand over memory.
struct Console {
  ByteSource& input;
  ByteSink& output;
  std::ostream& errors;
  bool inputIsTerminal = false;
};

}  // namespace ferrovane::cli
