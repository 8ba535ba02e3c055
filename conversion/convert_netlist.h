#pragma once

#include "conversion/footprint_chooser.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"

namespace ferrovane {

struct ConversionOptions {
  bool WriteComponents = true;
  bool WriteNets = true;
};

enum class ConversionResult { Completed, Stopped };

// Converts a PADS PCB netlist, read line by line from `source`, into a Protel
// Autotrax netlist written to `target`. The chooser is asked once for every
// component block before any of it is written; when it answers nothing the
// conversion ends at once as stopped and writes nothing more. Read and write
// failures leave as IoError.
ConversionResult ConvertNetlist(TextReader& source, TextWriter& target,
                                const ConversionOptions& options, FootprintChooser& chooser);

}  // namespace ferrovane
