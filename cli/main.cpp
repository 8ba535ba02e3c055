// ferrovane-cli: the command-line companion of the desktop program, for
// conversions in scripts and batches.
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "platform/file.h"

int main(int argc, char** argv) {
  ferrovane::File input = ferrovane::File::StandardInput();
  ferrovane::File output = ferrovane::File::StandardOutput();
  ferrovane::cli::Console console{input, output, std::cerr, input.IsTerminal()};
  return ferrovane::cli::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), console);
}
