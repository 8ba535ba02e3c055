#pragma once

#include <string>
#include <vector>

#include "cli/console.h"

namespace ferrovane::cli {

struct LibraryArguments {
  bool currentOnly = false;
  std::vector<std::string> files;
};

// Runs `ferrovane-cli library`: reads each file in turn into one footprint
// list, as successive Read Library commands would, then prints the list (or
// only the current footprint text). Answers the exit status.
int RunLibrary(const LibraryArguments& arguments, Console& console);

}  // namespace ferrovane::cli
