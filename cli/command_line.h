#pragma once

#include <string>
#include <vector>

#include "cli/console.h"

namespace ferrovane::cli {

// Runs ferrovane-cli with its arguments (without the program's name) on the
// given console; answers the exit status.
int RunCommandLine(std::vector<std::string> arguments, Console& console);

}  // namespace ferrovane::cli
