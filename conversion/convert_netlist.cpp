// The conversion: the PADS reader tells its events to the source check, when
// anyone listens, and to the Autotrax writer, which asks the chooser and so
// goes last.
#include "conversion/convert_netlist.h"

#include "conversion/autotrax_writer.h"
#include "conversion/pads_reader.h"
#include "conversion/source_check.h"

namespace ferrovane {

ConversionResult ConvertNetlist(TextReader& source, TextWriter& target,
                                const ConversionOptions& options, FootprintChooser& chooser,
                                SourceDiagnostics& diagnostics) {
  AutotraxWriter writer(target, options, chooser);
  bool completed = false;
  if (diagnostics.Listening()) {
    SourceCheck check(diagnostics, options);
    completed = ReadPadsNetlist(source, {&check, &writer});
  } else {
    completed = ReadPadsNetlist(source, {&writer});
  }
  return completed ? ConversionResult::Completed : ConversionResult::Stopped;
}

ConversionResult ConvertNetlist(TextReader& source, TextWriter& target,
                                const ConversionOptions& options, FootprintChooser& chooser) {
  IgnoredDiagnostics ignored;
  return ConvertNetlist(source, target, options, chooser, ignored);
}

}  // namespace ferrovane
