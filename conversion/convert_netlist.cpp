// The conversion: the PADS reader tells its events to the source check, when
// anyone listens, then to the footprint check, when a library is given, and
// to the Autotrax writer, which asks the chooser and so goes last.
#include "conversion/convert_netlist.h"

#include "conversion/autotrax_writer.h"
#include "conversion/footprint_check.h"
#include "conversion/pads_reader.h"
#include "conversion/source_check.h"

namespace ferrovane {

ConversionResult ConvertNetlist(TextReader& source, TextWriter& target,
                                const ConversionOptions& options, FootprintChooser& chooser,
                                SourceDiagnostics& diagnostics,
                                const std::vector<FootprintEntry>* library) {
  if (library && diagnostics.Listening()) {
    // The footprint check is asked in the chooser's place, so that it learns
    // each answer.
    SourceCheck check(diagnostics, options);
    FootprintCheck footprints(*library, diagnostics, options, chooser);
    AutotraxWriter writer(target, options, footprints);
    return ReadPadsNetlist(source, {&check, &footprints, &writer}) ? ConversionResult::Completed
                                                                   : ConversionResult::Stopped;
  }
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
