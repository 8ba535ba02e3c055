#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <sstream>

#include "cli/convert_command.h"
#include "cli/exit_status.h"
#include "cli/library_command.h"
#include "ferrovane/version.h"
#include "platform/io_error.h"

namespace ferrovane::cli {

namespace {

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
  convert->add_option("--map", arguments.mapFile,
                      "File of lines: designator or part type, white space, footprint");
  convert->add_flag("--decal", arguments.decal,
                    "Take the footprint from the decal after \"@\" in the part type "
                    "(74HC00@DIP14), and write the part type before it");
  convert->add_flag("--quiet", arguments.quiet, "Print no warnings about the source");
  convert->add_flag("--strict", arguments.strict,
                    "Fail, leaving TARGET as it was, when the source gives any warning");
  convert->add_option("SOURCE", arguments.source, "PADS PCB netlist, - for standard input")
      ->required();
  convert->add_option("TARGET", arguments.target, "Autotrax netlist, - for standard output")
      ->required();
}

void AddLibrary(CLI::App& app, LibraryArguments& arguments) {
  CLI::App* library = app.add_subcommand(
      "library", "List the footprint names of Autotrax component libraries, sorted and pruned");
  library->add_flag("--current", arguments.currentOnly,
                    "Print only the current footprint text (the first name read)");
  library->add_option("FILE", arguments.files, "Component library, such as TRAXSTD.LIB")
      ->required();
}

// "--footprint=" with nothing after "=" names the empty text. The parser
// would take the next argument for it, so hand it over as an argument of its
// own.
void SplitEmptyValues(std::vector<std::string>& arguments) {
  for (auto at = arguments.begin(); at != arguments.end(); ++at) {
    if (*at == "--") return;
    if (*at == "--footprint=") {
      *at = "--footprint";
      at = arguments.insert(at + 1, "");
    }
  }
}

void Print(Console& console, const std::string& text) {
  try {
    console.output.WriteAll(text.data(), text.size());
  } catch (const IoError&) {
  }
}

}  // namespace

int RunCommandLine(std::vector<std::string> arguments, Console& console) {
  CLI::App app("Ferrovane: PADS PCB to Protel Autotrax netlist converter", "ferrovane-cli");
  app.set_version_flag("--version", kVersion);
  app.require_subcommand(1);
  // Options begin with "-" on every system; on Windows CLI11 would also take
  // "/name" for one, and so misread a path such as /netlists/in.net.
  app.allow_windows_style_options(false);
  ConvertArguments convert;
  AddConvert(app, convert);
  LibraryArguments library;
  AddLibrary(app, library);
  SplitEmptyValues(arguments);
  // The parser takes its arguments last first.
  std::reverse(arguments.begin(), arguments.end());
  std::ostringstream out;
  try {
    app.parse(arguments);
  } catch (const CLI::Success& done) {
    const int status = app.exit(done, out, console.errors);
    Print(console, out.str());
    return status;
  } catch (const CLI::ParseError& error) {
    app.exit(error, out, console.errors);
    Print(console, out.str());
    return kExitUsage;
  }
  try {
    if (app.got_subcommand("convert")) return RunConvert(convert, console);
    if (app.got_subcommand("library")) return RunLibrary(library, console);
  } catch (const std::exception& error) {
    ReportFailure(console.errors, error.what());
    return kExitFailed;
  }
  return kExitUsage;
}

}  // namespace ferrovane::cli
