#include "cli/convert_command.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "cli/cli_chooser.h"
#include "cli/exit_status.h"
#include "cli/messages.h"
#include "conversion/convert_netlist_files.h"
#include "conversion/footprint_map.h"
#include "library/footprint_library.h"
#include "platform/file.h"
#include "platform/interrupt_cleanup.h"
#include "platform/io_error.h"
#include "platform/processors.h"
#include "platform/replacing_file.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"

namespace ferrovane::cli {

namespace {

constexpr std::string_view kStandardStream = "-";

// An empty name names no file; said at once, naming the argument, rather
// than by the system when the file is opened.
std::string NonEmpty(const std::string& name) {
  return name.empty() ? "an empty name names no file" : std::string();
}

std::optional<FootprintMap> ReadMap(const ConvertArguments& arguments) {
  if (!arguments.mapFile) return std::nullopt;
  return FootprintMap::Read(*arguments.mapFile);
}

// The source and target as messages name them, with the console's streams
// for "-".
NetlistSource SourceOf(const ConvertArguments& arguments, Console& console) {
  if (arguments.source == kStandardStream) return {"standard input", &console.input};
  return {arguments.source, nullptr};
}

NetlistTarget TargetOf(const ConvertArguments& arguments, Console& console) {
  if (arguments.target == kStandardStream) return {"standard output", &console.output};
  return {arguments.target, nullptr};
}

// Standard output is written as the conversion goes, but with --strict,
// which must be able to leave it empty; a file changes only on completion.
ReplacingFile OpenTarget(const NetlistTarget& target, bool strict) {
  if (target.stream) return ReplacingFile::ForStream(*target.stream, target.name, strict);
  return ReplacingFile::ForTarget(target.name, strict);
}

// The typed answers, when standard input is a terminal and not the source.
std::unique_ptr<TextReader> Answers(const ConvertArguments& arguments, Console& console) {
  if (arguments.source == kStandardStream || !console.inputIsTerminal) return nullptr;
  return std::make_unique<TextReader>(console.input, 4096);
}

// The libraries' entries, read in turn as `library` reads them, into one
// list; `warnings` counts the footprints they list without a drawing.
std::optional<std::vector<FootprintEntry>> ReadLibraries(const ConvertArguments& arguments,
                                                         Console& console, std::size_t& warnings) {
  if (arguments.libraries.empty()) return std::nullopt;
  MemoryFootprintList list;
  NoProgress progress;
  for (const auto& file : arguments.libraries) {
    LibraryWarningPrinter printer(console.errors, file, arguments.quiet);
    ReadFootprintLibrary(file, list, progress, printer);
    warnings += printer.count();
  }
  return list.Entries();
}

std::string Warnings(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " warning" : " warnings");
}

}  // namespace

void AddConvert(CLI::App& app, ConvertArguments& arguments) {
  CLI::App* convert =
      app.add_subcommand("convert", "Convert a PADS PCB netlist into a Protel Autotrax netlist");
  convert->add_flag_callback(
      "--no-components", [&arguments] { arguments.options.WriteComponents = false; },
      "Write no component blocks");
  convert->add_flag_callback(
      "--no-nets", [&arguments] { arguments.options.WriteNets = false; }, "Write no net blocks");
  convert->add_option("--footprint", arguments.footprint,
                      "Footprint for components that nothing else names");
  convert
      ->add_option("--map", arguments.mapFile,
                   "File of lines: designator or part type, white space, footprint")
      ->check(NonEmpty);
  convert->add_flag("--decal", arguments.options.SplitDecals,
                    "Take the footprint from the decal after \"@\" in the part type "
                    "(74HC00@DIP14), and write the part type before it");
  convert
      ->add_option("--library", arguments.libraries,
                   "Component library to check the footprints and their pads against; repeatable")
      ->allow_extra_args(false)
      ->check(NonEmpty);
  convert->add_flag("--quiet", arguments.quiet,
                    "Print no warnings about the source or the libraries");
  convert->add_flag(
      "--strict", arguments.strict,
      "Fail, leaving TARGET as it was, when the source or a library gives any warning");
  convert->add_option("SOURCE", arguments.source, "PADS PCB netlist, - for standard input")
      ->required()
      ->check(NonEmpty);
  convert->add_option("TARGET", arguments.target, "Autotrax netlist, - for standard output")
      ->required()
      ->check(NonEmpty);
}

int RunConvert(const ConvertArguments& arguments, Console& console) {
  std::size_t libraryWarnings = 0;
  const auto library = ReadLibraries(arguments, console, libraryWarnings);
  const std::optional<FootprintMap> map = ReadMap(arguments);
  const NetlistSource source = SourceOf(arguments, console);
  const NetlistTarget targetName = TargetOf(arguments, console);
  RefuseSameFile(source, targetName, "is the same file as the source; nothing was written");

  File sourceFile;
  if (!source.stream) sourceFile = File::OpenForReading(source.name);
  // Made before the target, it goes after it, and so after the target's
  // temporary file.
  const InterruptCleanup cleanup;
  ReplacingFile target = OpenTarget(targetName, arguments.strict);

  const auto answers = Answers(arguments, console);
  CliChooser chooser({map ? &*map : nullptr, arguments.footprint, arguments.options.SplitDecals,
                      answers.get(), answers ? &console.errors : nullptr});
  WarningPrinter printer(console.errors, source.name, arguments.quiet);
  LimitedDiagnostics warnings(printer);
  // With --quiet and without --strict no warning is shown or counted, so the
  // source is not checked at all.
  IgnoredDiagnostics unheard;
  SourceDiagnostics& heard =
      arguments.quiet && !arguments.strict ? static_cast<SourceDiagnostics&>(unheard) : warnings;
  TextReader lines = source.stream
                         ? TextReader(*source.stream, TextReader::kInPlaceBufferSize, source.name)
                         : LinesOf(sourceFile, source.name);
  TextWriter writer = UseHelperThreads() ? TextWriter(target.bytes(), TextWriter::kBehindBufferSize,
                                                      TextWriter::Writing::Behind)
                                         : TextWriter(target.bytes());
  const ConversionResult result = ConvertNetlist(lines, writer, arguments.options, chooser, heard,
                                                 library ? &*library : nullptr);
  // What a stream was given stays there, also when the conversion stopped.
  writer.Flush();
  warnings.Finish();

  if (result == ConversionResult::Stopped) {
    ReportFailure(console.errors, "conversion stopped: " + chooser.stopReason());
    return kExitFailed;
  }
  if (arguments.strict && warnings.total() + libraryWarnings != 0) {
    const std::string failure = Warnings(warnings.total() + libraryWarnings) +
                                " with --strict; nothing was written to " + targetName.name;
    // Warnings about a library are not the source's.
    if (libraryWarnings == 0) {
      ReportFileFailure(console.errors, source.name, failure);
    } else {
      ReportFailure(console.errors, WithFullStop(failure));
    }
    return kExitFailed;
  }
  target.Commit();
  sourceFile.Close();
  return kExitCompleted;
}

}  // namespace ferrovane::cli
