#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <sstream>

#include "cli/convert_command.h"
#include "cli/exit_status.h"
#include "cli/library_command.h"
#include "cli/messages.h"
#include "ferrovane/version.h"
#include "platform/io_error.h"

namespace ferrovane::cli {

namespace {

// "--footprint=" with nothing after "=" names the empty text, and "--map="
// and "--library=" the empty name. The parser would take the next argument for either, so
// hand the empty value over as an argument of its own.
void SplitEmptyValues(std::vector<std::string>& arguments) {
  for (auto at = arguments.begin(); at != arguments.end(); ++at) {
    if (*at == "--") return;
    if (*at == "--footprint=" || *at == "--map=" || *at == "--library=") {
      at->pop_back();
      at = arguments.insert(at + 1, "");
    }
  }
}

// The first argument that is no option names the command; the parser would
// only say that one is required.
std::string UnknownCommand(const CLI::App& app, const std::vector<std::string>& arguments) {
  const auto first = std::find_if(arguments.begin(), arguments.end(),
                                  [](const std::string& a) { return !a.starts_with('-'); });
  if (first == arguments.end()) return {};
  for (const CLI::App* command : app.get_subcommands({}))
    if (command->get_name() == *first) return {};
  return *first;
}

void Print(Console& console, const std::string& text) {
  try {
    console.output.WriteAll(text.data(), text.size());
  } catch (const IoError&) {
  }
}

// "ferrovane-cli: map.txt: line 2: ...", or without the file where none is
// known.
void ReportError(std::ostream& errors, const FileError& error) {
  if (error.fileName().empty()) return ReportFailure(errors, WithFullStop(error.what()));
  std::string where = error.fileName();
  if (error.line() != 0) where += ": line " + std::to_string(error.line());
  ReportFileFailure(errors, where, error.what());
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
  if (const std::string unknown = UnknownCommand(app, arguments); !unknown.empty()) {
    console.errors << "ferrovane-cli: \"" << unknown
                   << "\" is no command; the commands are convert and library\n"
                      "Run with --help for more information.\n";
    return kExitUsage;
  }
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
  // Every failure of a command ends here, once.
  try {
    if (app.got_subcommand("convert")) return RunConvert(convert, console);
    if (app.got_subcommand("library")) return RunLibrary(library, console);
  } catch (const IoError& error) {
    // A reader that went away, as `head` does, is told nothing more.
    if (!IsBrokenPipe(error)) ReportError(console.errors, error);
    return kExitFailed;
  } catch (const FileError& error) {
    ReportError(console.errors, error);
    return kExitFailed;
  } catch (const std::exception& error) {
    ReportFailure(console.errors, error.what());
    return kExitFailed;
  }
  return kExitUsage;
}

}  // namespace ferrovane::cli
