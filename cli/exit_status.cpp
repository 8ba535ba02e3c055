#include "cli/exit_status.h"

#include <iostream>

#include "platform/io_error.h"

namespace ferrovane::cli {

void ReportFailure(std::string_view message) {
  std::cerr << "ferrovane-cli: " << message << '\n';
}

void ReportFileFailure(std::string_view fileName, std::string_view message) {
  std::cerr << "ferrovane-cli: " << fileName << ": " << WithFullStop(message) << '\n';
}

}  // namespace ferrovane::cli
