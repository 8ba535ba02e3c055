/*
 * Builds a Console over in-memory streams, hands it to RunCommandLine, and copies the captured
 * output and error text into the returned CliRun once the command has returned.
 */
#include "cli_in_process.h"

#include <sstream>

#include "cli/command_line.h"
#include "cli/console.h"
#include "platform/byte_stream.h"

namespace ferrovane::test {

CliRun RunInProcess(std::vector<std::string> arguments, std::string_view input, bool terminal) {
  MemorySource in(input);
  MemorySink out;
  std::ostringstream err;
  cli::Console console{in, out, err, terminal};
  CliRun run;
  run.status = cli::RunCommandLine(std::move(arguments), console);
  run.out = out.bytes();
  run.err = err.str();
  return run;
}

}  // namespace ferrovane::test
