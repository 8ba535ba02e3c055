#pragma once

#include <optional>
#include <string>

#include "cli/console.h"
#include "conversion/convert_netlist.h"

namespace ferrovane::cli {

struct ConvertArguments {
  ConversionOptions options;
  std::optional<std::string> footprint;
  std::optional<std::string> mapFile;
  bool decal = false;   // take the footprint from the decal after "@"
  bool quiet = false;   // print no warnings about the source
  bool strict = false;  // a warning fails the run
  std::string source;   // "-" for standard input
  std::string target;   // "-" for standard output
};

// Runs `ferrovane-cli convert`; answers the exit status and reports failures
// and warnings on the console's error stream.
int RunConvert(const ConvertArguments& arguments, Console& console);

}  // namespace ferrovane::cli
