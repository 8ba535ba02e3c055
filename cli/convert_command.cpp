#include "cli/convert_command.h"

#include <memory>
#include <ostream>

#include "cli/cli_chooser.h"
#include "cli/exit_status.h"
#include "cli/interrupt_cleanup.h"
#include "cli/warning_printer.h"
#include "conversion/convert_netlist_files.h"
#include "conversion/footprint_map.h"
#include "platform/io_error.h"
#include "platform/text_reader.h"

namespace ferrovane::cli {

namespace {

constexpr std::string_view kStandardStream = "-";

NetlistFileConversion FileConversion(const ConvertArguments& arguments, Console& console) {
  NetlistFileConversion conversion;
  conversion.source.name = arguments.source;
  conversion.target.name = arguments.target;
  if (arguments.source == kStandardStream) {
    conversion.source = {"standard input", &console.input};
  }
  if (arguments.target == kStandardStream) {
    conversion.target = {"standard output", &console.output};
  }
  conversion.writing = TargetWriting::OnCompletion;
  conversion.options = arguments.options;
  conversion.options.SplitDecals = arguments.decal;
  return conversion;
}

// The typed answers, when standard input is a terminal and not the source.
std::unique_ptr<TextReader> Answers(const ConvertArguments& arguments, Console& console) {
  if (arguments.source == kStandardStream || !console.inputIsTerminal) return nullptr;
  return std::make_unique<TextReader>(console.input, 4096);
}

}  // namespace

int RunConvert(const ConvertArguments& arguments, Console& console) {
  std::string current = arguments.source;
  try {
    std::optional<FootprintMap> map;
    if (arguments.mapFile) {
      current = *arguments.mapFile;
      map = FootprintMap::Read(*arguments.mapFile);
    }
    current = arguments.source;
    NetlistFileConversion conversion = FileConversion(arguments, console);

    const auto answers = Answers(arguments, console);
    CliChooser chooser({map ? &*map : nullptr, arguments.footprint, arguments.decal, answers.get(),
                        answers ? &console.errors : nullptr});
    WarningPrinter printer(console.errors, conversion.source.name, arguments.quiet);
    LimitedDiagnostics warnings(printer);
    std::unique_ptr<InterruptCleanup> cleanup;
    conversion.temporaryFile = [&cleanup](const std::string& path) {
      cleanup = std::make_unique<InterruptCleanup>(path);
    };
    // With --strict, a source that gave any warning leaves the target alone.
    const auto failsStrict = [&] { return arguments.strict && warnings.total() != 0; };
    conversion.keepResult = [&] {
      warnings.Finish();
      return !failsStrict();
    };

    const ConversionResult result = ConvertNetlistFiles(conversion, chooser, warnings);
    warnings.Finish();
    if (result == ConversionResult::Stopped) {
      ReportFailure(console.errors, "conversion stopped: " + chooser.stopReason());
      return kExitFailed;
    }
    if (failsStrict()) {
      ReportFileFailure(console.errors, conversion.source.name,
                        std::to_string(warnings.total()) +
                            (warnings.total() == 1 ? " warning" : " warnings") +
                            " with --strict; nothing was written to " + conversion.target.name);
      return kExitFailed;
    }
    return kExitCompleted;
  } catch (const SameFileError&) {
    ReportFileFailure(console.errors, arguments.target,
                      "is the same file as the source; nothing was written");
  } catch (const IoError& error) {
    ReportFileFailure(console.errors, error.fileName().empty() ? current : error.fileName(),
                      error.what());
  } catch (const MapFileError& error) {
    ReportFailure(console.errors, error.what());
  }
  return kExitFailed;
}

}  // namespace ferrovane::cli
