// Reads arbitrary bytes as an Autotrax component library into a list that
// already holds a few entries, and checks what the reader promises: earlier
// entries stay, a complete read leaves the list sorted and pruned, a refused
// library with Autotrax's header leaves the list as it was, and warnings come
// only from a complete read, one for each footprint listed without a drawing.
//
// The first byte says how the rest is taken: as a whole file; as what follows
// Autotrax's header; or as a few slots of an index, each described by eight
// bytes, followed by the records from 401 on, so that most inputs reach the
// footprints' records rather than stop at an index of random numbers.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/warning_words.h"
#include "library/footprint_library.h"
#include "library/library_index.h"
#include "platform/byte_stream.h"
#include "platform/collation.h"
#include "platform/io_error.h"

using namespace ferrovane;

namespace {

constexpr std::size_t kSlotDescription = 8;

void Put16(std::string& bytes, std::size_t at, std::size_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Slot k from description d: d[0] the name length, d[1..3] the name's
// characters (repeated), d[4] and bit 0 of d[5] the count, d[6] the first
// record after 401; d[7] 0xFF marks the slot deleted, 0xFE takes d[6] and
// d[5] as the first record itself (inside the index, past the end).
std::string LaidOut(std::string_view input) {
  std::string bytes(kIndexedLibraryHeader);
  bytes.append(200 * 32, '\0');
  for (std::size_t k = 0; k < 200; ++k) {
    Put16(bytes, 16 + 32 * k + 18, 0xFFFF);
    Put16(bytes, 16 + 32 * k + 20, 0xFFFF);
  }
  const std::size_t slots = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % 16;
  input.remove_prefix(input.empty() ? 0 : 1);
  for (std::size_t k = 0; k < slots && input.size() >= kSlotDescription; ++k) {
    const auto d = [&input](std::size_t i) { return static_cast<unsigned char>(input[i]); };
    const std::size_t at = 16 + 32 * (k * 7 % 200);
    bytes[at + 2] = static_cast<char>(d(0) % 16);
    for (std::size_t i = 0; i < 12; ++i) bytes[at + 3 + i] = static_cast<char>(d(1 + i % 3));
    Put16(bytes, at + 18, d(4) | (d(5) & 1u) << 8);
    const std::size_t first = d(7) == 0xFF ? 0xFFFF : d(7) == 0xFE ? d(6) | d(5) << 8 : 401 + d(6);
    Put16(bytes, at + 20, first);
    input.remove_prefix(kSlotDescription);
  }
  bytes.append(input);
  return bytes;
}

std::string Library(std::string_view input) {
  if (input.empty()) return {};
  const auto mode = static_cast<unsigned char>(input[0]) % 3;
  input.remove_prefix(1);
  if (mode == 0) return std::string(input);
  if (mode == 1) return std::string(kIndexedLibraryHeader) + std::string(input);
  return LaidOut(input);
}

class CountedWarnings final : public LibraryWarnings {
 public:
  void Report(const LibraryWarning& warning) override {
    if (cli::LibraryWarningWords(warning).find(warning.footprint) == std::string::npos)
      std::abort();
    ++count;
  }
  std::size_t count = 0;
};

bool Kept(const FootprintEntry& entry) {
  const std::string& name = entry.name;
  if (name.empty() || name[0] == ' ') return false;
  if (!entry.fromIndex && name.find(' ') == std::string::npos) return false;
  const auto first = static_cast<unsigned char>(name[0]);
  return first >= 32 && first <= 127;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string library = Library(std::string_view(reinterpret_cast<const char*>(data), size));
  const bool indexed = IsIndexedLibraryHeader(library);
  MemorySource bytes(library);
  MemoryFootprintList list;
  list.AppendEntries({"SO8         ", "dip8        ", "FULLNAME1234"});
  list.SetCurrentText("typed");
  NoProgress progress;
  CountedWarnings warnings;
  try {
    ReadFootprintLibrary(bytes, "fuzz.lib", list, progress, warnings);
  } catch (const IoError& error) {
    if (error.code() != io_code::kReadBeyondEndOfFile || list.CurrentText() != "typed")
      std::abort();
    if (warnings.count != 0 || (indexed && list.Count() != 3)) std::abort();
    return 0;
  } catch (const FileError& error) {
    if (!indexed || error.fileName() != "fuzz.lib" || list.Count() != 3 || warnings.count != 0)
      std::abort();
    return 0;
  }
  const auto& entries = list.View();
  const Collation& collation = Collation::ForUser();
  for (std::size_t i = 0; i + 1 < entries.size(); ++i)
    if (collation.Compare(entries[i].name, entries[i + 1].name) > 0) std::abort();
  std::size_t withoutDrawing = 0;
  for (const auto& entry : entries) {
    if (!Kept(entry)) std::abort();
    if (entry.fromIndex && !indexed) std::abort();
    if (entry.fromIndex && entry.name.size() != 12) std::abort();
    if (entry.fromIndex && !entry.footprint) ++withoutDrawing;
    if (!entry.fromIndex && entry.footprint) std::abort();
    if (entry.footprint) {
      for (const auto& pad : entry.footprint->pads)
        if (pad.designator.size() > 13) std::abort();
      for (const auto& text : entry.footprint->strings)
        if (text.text.size() > 13) std::abort();
    }
  }
  // Pruned entries may have been told too.
  if (warnings.count < withoutDrawing || (!indexed && warnings.count != 0)) std::abort();
  return 0;
}
