#pragma once

#include <optional>
#include <string>

#include "conversion/convert_netlist.h"

namespace ferrovane::cli {

struct ConvertArguments {
  ConversionOptions options;
  std::optional<std::string> footprint;
  std::optional<std::string> mapFile;
  std::string source;  // "-" for standard input
  std::string target;  // "-" for standard output
};

// Runs `ferrovane-cli convert`; answers the exit status and reports failures
// on standard error.
int RunConvert(const ConvertArguments& arguments);

}  // namespace ferrovane::cli
