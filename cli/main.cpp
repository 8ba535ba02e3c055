// ferrovane-cli: the command-line companion of the desktop program, for
// conversions in scripts and batches.
#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

#include "cli/convert_command.h"
#include "cli/exit_status.h"
#include "cli/library_command.h"
#include "ferrovane/version.h"

namespace {

using namespace ferrovane::cli;

void AddConvert(CLI::App& app, ConvertArguments& arguments) {
  CLI::App* convert = app.add_subcommand(
      "convert", "Convert a PADS PCB netlist into a Protel Autotrax netlist");
  convert->add_flag_callback(
      "--no-components", [&arguments] { arguments.options.WriteComponents = false; },
      "Write no component blocks");
  convert->add_flag_callback(
      "--no-nets", [&arguments] { arguments.options.WriteNets = false; }, "Write no net blocks");
  convert->add_option("--footprint", arguments.footprint,
                      "Footprint for components the map does not name");
  convert->add_option("--map", arguments.mapFile,
                      "File of lines: designator or part type, white space, footprint");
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

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Ferrovane: PADS PCB to Protel Autotrax netlist converter", "ferrovane-cli");
  app.set_version_flag("--version", ferrovane::kVersion);
  app.require_subcommand(1);
  ConvertArguments convert;
  AddConvert(app, convert);
  LibraryArguments library;
  AddLibrary(app, library);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& done) {
    return app.exit(done);
  } catch (const CLI::ParseError& error) {
    app.exit(error);
    return kExitUsage;
  }
  try {
    if (app.got_subcommand("convert")) return RunConvert(convert);
    if (app.got_subcommand("library")) return RunLibrary(library);
  } catch (const std::exception& error) {
    ReportFailure(error.what());
    return kExitFailed;
  }
  return kExitUsage;
}
