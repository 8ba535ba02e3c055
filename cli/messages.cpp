/*
 * Puts each message on the given stream as one line, the program's name first, then the file and
 * line where there are any; the warning printers take their words from warning_words.cpp, which in
 * turn calls Quoted.
 */
#include "cli/messages.h"

#include <ostream>

#include "cli/warning_words.h"
#include "platform/io_error.h"

namespace ferrovane::cli {

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

void ReportFailure(std::ostream& errors, std::string_view message) {
  errors << "ferrovane-cli: " << message << '\n';
}

void ReportFileFailure(std::ostream& errors, std::string_view fileName, std::string_view message) {
  errors << "ferrovane-cli: " << fileName << ": " << WithFullStop(message) << '\n';
}

void WarningPrinter::Report(const SourceDiagnostic& diagnostic) {
  if (quiet_) return;
  errors_ << "ferrovane-cli: " << sourceName_;
  if (diagnostic.line != 0) errors_ << ':' << diagnostic.line;
  errors_ << ": warning: " << SourceWarningWords(diagnostic) << '\n';
}

void LibraryWarningPrinter::Report(const LibraryWarning& warning) {
  // Counted before the quiet test, or count() would stay 0 under quiet.
  ++count_;
  if (quiet_) return;
  errors_ << "ferrovane-cli: " << libraryName_ << ": warning: " << LibraryWarningWords(warning)
          << '\n';
}

}  // namespace ferrovane::cli
