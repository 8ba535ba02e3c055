#include "cli/library_command.h"

#include <CLI/CLI.hpp>

#include "cli/exit_status.h"
#include "library/footprint_library.h"

namespace ferrovane::cli {

void AddLibrary(CLI::App& app, LibraryArguments& arguments) {
  CLI::App* library = app.add_subcommand(
      "library", "List the footprint names of Autotrax component libraries, sorted and pruned");
  library->add_flag("--current", arguments.currentOnly,
                    "Print only the current footprint text (the first name read)");
  library->add_option("FILE", arguments.files, "Component library, such as TRAXSTD.LIB")
      ->required();
}

int RunLibrary(const LibraryArguments& arguments, Console& console) {
  MemoryFootprintList list;
  NoProgress progress;
  for (const auto& file : arguments.files) ReadFootprintLibrary(file, list, progress);
  // Entries are printed exactly as stored, trailing spaces and all.
  std::string listing;
  if (arguments.currentOnly) {
    listing = list.CurrentText() + '\n';
  } else {
    for (const auto& entry : list.Entries()) listing += entry + '\n';
  }
  console.output.WriteAll(listing.data(), listing.size());
  return kExitCompleted;
}

}  // namespace ferrovane::cli
