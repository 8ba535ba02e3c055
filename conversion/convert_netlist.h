#pragma once

#include <vector>

#include "conversion/footprint_chooser.h"
#include "conversion/source_diagnostics.h"
#include "library/footprint_entry.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"

namespace ferrovane {

struct ConversionOptions {
  bool WriteComponents = true;
  bool WriteNets = true;
  // Part types such as 74HC00@DIP14 carry the PCB decal after the first "@":
  // the part type written is then what precedes it (the chooser is still
  // asked with the whole part type), and a decal holding a blank, whose
  // footprint is only its first word, draws a warning.
  bool SplitDecals = false;
};

enum class ConversionResult { Completed, Stopped };

// Converts a PADS ASCII netlist (PADS-PCB, PowerPCB, PADS Logic, PHDL), read
// line by line from `source`, into a Protel Autotrax netlist written to
// `target`. The chooser is asked once for every
// component block before any of it is written; when it answers nothing the
// conversion ends at once as stopped and writes nothing more. Read and write
// failures leave as IoError. What in the source is passed over or does not
// add up is reported to `diagnostics`; the target does not depend on it.
// With `library`, the entries of the libraries read, so are the footprints
// chosen that it does not hold and the pins their footprints have no pad for.
ConversionResult ConvertNetlist(TextReader& source, TextWriter& target,
                                const ConversionOptions& options, FootprintChooser& chooser,
                                SourceDiagnostics& diagnostics,
                                const std::vector<FootprintEntry>* library = nullptr);
ConversionResult ConvertNetlist(TextReader& source, TextWriter& target,
                                const ConversionOptions& options, FootprintChooser& chooser);

}  // namespace ferrovane
