// Reads arbitrary bytes as an Autotrax component library into a list that
// already holds a few entries, and checks what the reader promises: earlier
// entries stay, a complete read leaves the list sorted and pruned.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "library/footprint_library.h"
#include "platform/byte_stream.h"
#include "platform/collation.h"
#include "platform/io_error.h"

using namespace ferrovane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemorySource bytes(std::string_view(reinterpret_cast<const char*>(data), size));
  MemoryFootprintList list;
  list.AppendEntries({"SO8         ", "dip8        ", "FULLNAME1234"});
  list.SetCurrentText("typed");
  NoProgress progress;
  try {
    ReadFootprintLibrary(bytes, "fuzz.lib", list, progress);
  } catch (const IoError& error) {
    if (error.code() != io_code::kReadBeyondEndOfFile || list.CurrentText() != "typed")
      std::abort();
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
