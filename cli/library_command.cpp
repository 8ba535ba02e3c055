#include "cli/library_command.h"

#include <iostream>

#include "cli/exit_status.h"
#include "library/footprint_library.h"
#include "platform/io_error.h"

namespace ferrovane::cli {

int RunLibrary(const LibraryArguments& arguments) {
  MemoryFootprintList list;
  NoProgress progress;
  for (const auto& file : arguments.files) {
    try {
      ReadFootprintLibrary(file, list, progress);
    } catch (const IoError& error) {
      ReportFileFailure(file, error.what());
      return kExitFailed;
    }
  }
  // Entries are printed exactly as stored, trailing spaces and all.
  if (arguments.currentOnly) {
    std::cout << list.CurrentText() << '\n';
  } else {
    for (const auto& entry : list.Entries()) std::cout << entry << '\n';
  }
  std::cout.flush();
  if (!std::cout) {
    ReportFailure("cannot write the list to standard output");
    return kExitFailed;
  }
  return kExitCompleted;
}

}  // namespace ferrovane::cli
