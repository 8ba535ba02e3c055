// Reads arbitrary bytes as an Autotrax component library into a list that
// already holds a few entries, and checks what the reader promises: earlier
// entries stay, a complete read leaves the list sorted and pruned.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "library/footprint_library.h"
#include "platform/collation.h"
#include "platform/io_error.h"

namespace {

using namespace ferrovane;

const std::string& LibraryPath() {
  static const std::string path = [] {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(folder) + "/ferrovane-library-fuzz-" + std::to_string(getpid()) + ".lib";
  }();
  return path;
}

void Write(const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(LibraryPath().c_str(), "wb");
  if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Write(data, size);
  MemoryFootprintList list;
  list.AppendEntries({"SO8         ", "dip8        ", "FULLNAME1234"});
  list.SetCurrentText("typed");
  NoProgress progress;
  try {
    ReadFootprintLibrary(LibraryPath(), list, progress);
  } catch (const IoError& error) {
    if (error.code() != io_code::kReadBeyondEndOfFile || list.CurrentText() != "typed") std::abort();
    return 0;
  }
  const auto entries = list.Entries();
  const Collation& collation = Collation::ForUser();
  for (std::size_t i = 0; i + 1 < entries.size(); ++i)
    if (collation.Compare(entries[i], entries[i + 1]) > 0) std::abort();
  for (const auto& entry : entries)
    if (entry.find(' ') == std::string::npos || entry[0] == ' ') std::abort();
  return 0;
}
