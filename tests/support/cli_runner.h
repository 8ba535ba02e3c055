#pragma once

#include <string>

namespace ferrovane::test {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs ferrovane-cli with the given arguments (each quoted with Quote) and
// standard input taken from `input` (a path; the null device when empty).
// Names are UTF-8 on every system. `wrapper` goes before the program, such as
// a command that changes the user (POSIX shells only).
CliRun RunCli(const std::string& arguments, const std::string& input = {},
              const std::string& wrapper = "");

// The path of the ferrovane-cli program.
std::string CliProgram();

// Quotes an argument: in single quotes for the shell, in double quotes for
// Windows' command line.
std::string Quote(const std::string& text);

}  // namespace ferrovane::test
