#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "conversion/source_diagnostics.h"
#include "library/library_warnings.h"

// Everything ferrovane-cli says on standard error starts with its name, GNU
// style, so that scripts and editors can tell its lines from others.
namespace ferrovane::cli {

// A text as the messages quote it: between double quotes, as it stands.
std::string Quoted(std::string_view text);

// Prints "ferrovane-cli: " and the message.
void ReportFailure(std::ostream& errors, std::string_view message);
// The same for a failure of one file: "ferrovane-cli: in.net: File not found."
void ReportFileFailure(std::ostream& errors, std::string_view fileName, std::string_view message);

// Prints what the converter reports about the source:
//   ferrovane-cli: in.asc:7: warning: "*ROUTE*" opens a section that is not read here; ...
// or nothing at all with --quiet.
class WarningPrinter final : public SourceDiagnostics {
 public:
  WarningPrinter(std::ostream& errors, std::string sourceName, bool quiet)
      : errors_(errors), sourceName_(std::move(sourceName)), quiet_(quiet) {}

  void Report(const SourceDiagnostic& diagnostic) override;

 private:
  std::ostream& errors_;
  std::string sourceName_;
  bool quiet_;
};

// Prints the footprints a library lists without their drawing:
//   ferrovane-cli: LIB.LIB: warning: footprint "DIP14" runs past the end of the file; ...
// or nothing at all with --quiet; counts them either way.
class LibraryWarningPrinter final : public LibraryWarnings {
 public:
  LibraryWarningPrinter(std::ostream& errors, std::string libraryName, bool quiet = false)
      : errors_(errors), libraryName_(std::move(libraryName)), quiet_(quiet) {}

  void Report(const LibraryWarning& warning) override;
  std::size_t count() const { return count_; }

 private:
  std::ostream& errors_;
  std::string libraryName_;
  bool quiet_;
  std::size_t count_ = 0;
};

}  // namespace ferrovane::cli
