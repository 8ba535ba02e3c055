#pragma once

#include <string>
#include <vector>

#include "cli/console.h"

namespace CLI {
class App;
}

namespace ferrovane::cli {

struct LibraryArguments {
  bool currentOnly = false;
  bool pads = false;
  std::vector<std::string> files;
};

// Declares `ferrovane-cli library` and its options, which fill `arguments`.
void AddLibrary(CLI::App& app, LibraryArguments& arguments);

// Runs `ferrovane-cli library`: reads each file in turn into one footprint
// list, as successive Read Library commands would, then prints the list (or
// only the current footprint text). Answers the exit status; failures leave
// as FileError.
int RunLibrary(const LibraryArguments& arguments, Console& console);

}  // namespace ferrovane::cli
