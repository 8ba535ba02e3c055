/*
 * Writes failure lines to the error stream; the plain form prints its message unchanged, the file
 * form passes it through WithFullStop.
 */
#include "cli/exit_status.h"

#include <ostream>

#include "platform/io_error.h"

namespace ferrovane::cli {

void ReportFailure(std::ostream& errors, std::string_view message) {
  errors << "ferrovane-cli: " << message << '\n';
}

void ReportFileFailure(std::ostream& errors, std::string_view fileName, std::string_view message) {
  errors << "ferrovane-cli: " << fileName << ": " << WithFullStop(message) << '\n';
}

}  // namespace ferrovane::cli
