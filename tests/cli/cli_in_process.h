#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/cli_runner.h"

namespace ferrovane::test {

// Runs ferrovane-cli's command line inside the test process, with standard
// input read from `input` and standard output and error captured. `terminal`
// tells the commands that standard input is a terminal.
CliRun RunInProcess(std::vector<std::string> arguments, std::string_view input = {},
                    bool terminal = false);

}  // namespace ferrovane::test
