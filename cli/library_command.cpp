#include "cli/library_command.h"

#include "cli/exit_status.h"
#include "library/footprint_library.h"
#include "platform/io_error.h"

namespace ferrovane::cli {

int RunLibrary(const LibraryArguments& arguments, Console& console) {
  MemoryFootprintList list;
  NoProgress progress;
  for (const auto& file : arguments.files) {
    try {
      ReadFootprintLibrary(file, list, progress);
    } catch (const IoError& error) {
      ReportFileFailure(console.errors, file, error.what());
      return kExitFailed;
    }
  }
  // Entries are printed exactly as stored, trailing spaces and all.
  std::string listing;
  if (arguments.currentOnly) {
    listing = list.CurrentText() + '\n';
  } else {
    for (const auto& entry : list.Entries()) listing += entry + '\n';
  }
  try {
    console.output.WriteAll(listing.data(), listing.size());
  } catch (const IoError&) {
    ReportFailure(console.errors, "cannot write the list to standard output");
    return kExitFailed;
  }
  return kExitCompleted;
}

}  // namespace ferrovane::cli
