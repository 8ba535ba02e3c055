// ferrovane-cli: the command-line companion of the desktop program, for
// conversions in scripts and batches.
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/messages.h"
#include "platform/file.h"
#include "platform/native_path.h"
#include "platform/signals.h"

namespace {

int Run(std::vector<std::string> arguments) {
  // A reader of standard output that goes away, or a file grown past the
  // user's limit, fails the write that meets it, which cleans up after itself.
  ferrovane::IgnoreWriteSignals();
  // The standard files are binary on every system: netlists and messages
  // leave as they are written, CR LF as CR LF and LF as LF, and a Ctrl-Z in
  // standard input is read by the line rules, not taken for its end by the C
  // library.
  ferrovane::File input = ferrovane::File::StandardInput();
  ferrovane::File output = ferrovane::File::StandardOutput();
#ifdef _WIN32
  ::_setmode(2, _O_BINARY);
#endif
  ferrovane::cli::Console console{input, output, std::cerr, input.IsTerminal()};
  return ferrovane::cli::RunCommandLine(std::move(arguments), console);
}

}  // namespace

#ifdef _WIN32

// Windows hands the arguments over as UTF-16, which holds every file name;
// the program works with them as UTF-8.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  try {
    for (int i = 1; i < argc; ++i) arguments.push_back(ferrovane::NameOf(argv[i]));
  } catch (const std::exception&) {
    ferrovane::cli::ReportFailure(std::cerr, "an argument is not valid Unicode");
    return ferrovane::cli::kExitUsage;
  }
  return Run(std::move(arguments));
}

#else

int main(int argc, char** argv) { return Run(std::vector<std::string>(argv + 1, argv + argc)); }

#endif
