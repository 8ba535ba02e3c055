#pragma once

#include <string>

namespace ferrovane::test {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs ferrovane-cli with the given arguments (already quoted for the shell)
// and standard input taken from `input` (a path; /dev/null by default).
// `wrapper` goes before the program, such as a command that changes the user.
CliRun RunCli(const std::string& arguments, const std::string& input = "/dev/null",
              const std::string& wrapper = "");

// The path of the ferrovane-cli program.
std::string CliProgram();

// Single-quotes a path for the shell.
std::string Quote(const std::string& text);

}  // namespace ferrovane::test
