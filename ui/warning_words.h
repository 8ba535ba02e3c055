#pragma once

#include <QString>

#include "conversion/source_diagnostics.h"
#include "library/library_warnings.h"

// The desktop program's words, in the user's language, for what the
// converter and the library reader report. In English they are
// ferrovane-cli's words.
namespace ferrovane::ui {

QString SourceWarningText(const SourceDiagnostic& diagnostic);
QString LibraryWarningText(const LibraryWarning& warning);

}  // namespace ferrovane::ui
