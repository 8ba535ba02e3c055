#include "cli/library_command.h"

#include <CLI/CLI.hpp>

#include "cli/exit_status.h"
#include "cli/messages.h"
#include "library/footprint_library.h"

namespace ferrovane::cli {

namespace {

std::string WithoutPadding(const std::string& name) {
  const std::size_t end = name.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

// "DIP14<TAB>1 2 3 ...": the pads' designators in the order the library
// holds them; nothing after the tab when no drawing is known. Pads without a
// designator (mounting holes) have no word to show.
std::string PadLine(const FootprintEntry& entry) {
  std::string line = WithoutPadding(entry.name) + '\t';
  if (entry.footprint) {
    bool first = true;
    for (const FootprintPad& pad : entry.footprint->pads) {
      if (pad.designator.empty()) continue;
      if (!first) line += ' ';
      line += pad.designator;
      first = false;
    }
  }
  return line + '\n';
}

}  // namespace

void AddLibrary(CLI::App& app, LibraryArguments& arguments) {
  CLI::App* library = app.add_subcommand(
      "library", "List the footprint names of Autotrax component libraries, sorted and pruned");
  auto* current = library->add_flag("--current", arguments.currentOnly,
                                    "Print only the current footprint text (the first name read)");
  library
      ->add_flag("--pads", arguments.pads,
                 "Print each name without its padding, a tab, then its pads' designators")
      ->excludes(current);
  library->add_option("FILE", arguments.files, "Component library, such as TRAXSTD.LIB")
      ->required();
}

int RunLibrary(const LibraryArguments& arguments, Console& console) {
  MemoryFootprintList list;
  NoProgress progress;
  for (const auto& file : arguments.files) {
    LibraryWarningPrinter warnings(console.errors, file);
    ReadFootprintLibrary(file, list, progress, warnings);
  }
  // Entries are printed exactly as stored, trailing spaces and all.
  std::string listing;
  if (arguments.currentOnly) {
    listing = list.CurrentText() + '\n';
  } else if (arguments.pads) {
    for (const auto& entry : list.View()) listing += PadLine(entry);
  } else {
    for (const auto& entry : list.View()) listing += entry.name + '\n';
  }
  console.output.WriteAll(listing.data(), listing.size());
  return kExitCompleted;
}

}  // namespace ferrovane::cli
