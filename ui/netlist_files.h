#pragma once

#include <string>

#include "conversion/convert_netlist.h"

namespace ferrovane::ui {

// Process Netlist's file handling: opens the source, creates (or empties)
// the target, converts, and closes both whatever happened, so the target
// keeps every line the conversion wrote. The first failure is raised after
// both files are closed.
ConversionResult ConvertNetlistFiles(const std::string& source, const std::string& target,
                                     const ConversionOptions& options,
                                     FootprintChooser& chooser);

}  // namespace ferrovane::ui
