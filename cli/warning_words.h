#pragma once

#include <string>

#include "conversion/source_diagnostics.h"
#include "library/library_warnings.h"

// ferrovane-cli's words for what the converter and the library reader
// report. They are English whatever the locale, and stay as they are: scripts
// match them.
namespace ferrovane::cli {

// "\"*ROUTE*\" opens a section that is not read here; its 3 lines are passed over"
std::string SourceWarningWords(const SourceDiagnostic& diagnostic);
// "footprint \"DIP14\" runs past the end of the file; it is listed without its drawing"
std::string LibraryWarningWords(const LibraryWarning& warning);

}  // namespace ferrovane::cli
