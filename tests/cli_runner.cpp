/*
 * Runs the program through the shell with its standard output and error sent to files in a
 * temporary folder, then reads both back into a CliRun.
 */
#include "tests/cli_runner.h"

#include <sys/wait.h>

#include <cstdlib>

#include "tests/test_files.h"

namespace ferrovane::test {

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
  // opens them again: a'b becomes 'a'\''b'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string CliProgram() { return FERROVANE_CLI; }

CliRun RunCli(const std::string& arguments, const std::string& input, const std::string& wrapper) {
  TempDir capture;
  const std::string out = capture.File("out"), err = capture.File("err");
  const std::string command = wrapper + Quote(FERROVANE_CLI) + " " + arguments + " <" +
                              Quote(input) + " >" + Quote(out) + " 2>" + Quote(err);
  const int raw = std::system(command.c_str());
  CliRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadBytes(out);
  run.err = ReadBytes(err);
  return run;
}

}  // namespace ferrovane::test
