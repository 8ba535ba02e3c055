#pragma once

#include <iosfwd>
#include <string>

#include "conversion/source_diagnostics.h"

namespace ferrovane::cli {

// Prints what the converter could not read, GNU style:
//   ferrovane-cli: in.asc:3: warning: "*PART*       ITEMS" is not a section marker; ...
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
