#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/console.h"
#include "conversion/convert_netlist.h"

namespace CLI {
class App;
}

namespace ferrovane::cli {

struct ConvertArguments {
  ConversionOptions options;  // --decal sets SplitDecals
  std::optional<std::string> footprint;
  std::optional<std::string> mapFile;
  // --library: read in turn, before the source, for the footprint check.
  std::vector<std::string> libraries;
  bool quiet = false;   // print no warnings about the source
  bool strict = false;  // a warning fails the run
  std::string source;   // "-" for standard input
  std::string target;   // "-" for standard output
};

// Declares `ferrovane-cli convert` and its options, which fill `arguments`.
void AddConvert(CLI::App& app, ConvertArguments& arguments);

// Runs `ferrovane-cli convert`; answers the exit status and reports
// warnings on the console's error stream. Failures leave as FileError (an
// IoError among them).
int RunConvert(const ConvertArguments& arguments, Console& console);

}  // namespace ferrovane::cli
