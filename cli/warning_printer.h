#pragma once

#include <iosfwd>
#include <string>

#include "conversion/source_diagnostics.h"

namespace ferrovane::cli {

// Prints what the converter reports about the source, GNU style:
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

}  // namespace ferrovane::cli
