/*
 * Prints a source warning as one line unless quiet, leaving out the line number when it is 0.
 */
#include "cli/warning_printer.h"

#include <ostream>

namespace ferrovane::cli {

void WarningPrinter::Report(const SourceDiagnostic& diagnostic) {
  if (quiet_) return;
  errors_ << "ferrovane-cli: " << sourceName_;
  if (diagnostic.line != 0) errors_ << ':' << diagnostic.line;
  errors_ << ": warning: " << diagnostic.message << '\n';
}

}  // namespace ferrovane::cli
