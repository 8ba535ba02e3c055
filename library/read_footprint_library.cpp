#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "library/footprint_library.h"
#include "library/library_error.h"
#include "library/library_index.h"
#include "platform/block_reader.h"
#include "platform/file.h"
#include "platform/io_error.h"

namespace ferrovane {

namespace {

// A library without Autotrax's header is read as a 16-byte header and
// 32-byte records; a record's name field is 12 bytes at offset 3. The block
// whose first byte is a CR is the last one read.
constexpr std::size_t kRecordSize = 32;
constexpr std::size_t kNameOffset = 3;
constexpr std::size_t kNameSize = 12;
constexpr char kLastBlock = 13;
// A library that never reaches its last block (a device such as /dev/zero,
// a file that is no library) is given up past this many records, 32 MiB of
// them, far more than any library holds, rather than read until memory runs
// out.
constexpr std::size_t kMaxRecords = 1 << 20;

// What one read found: the entries to append, and the footprints among them
// whose records are damaged.
struct LibraryContents {
  std::vector<FootprintEntry> entries;
  std::vector<LibraryWarning> warnings;
};

// Zero bytes are turned into spaces before a block is looked at, which pads
// every name to its full 12 characters.
template <std::size_t N>
void ReadBlock(BlockReader& reader, std::array<char, N>& block) {
  reader.ReadBlock(block.data(), N);
  std::replace(block.begin(), block.end(), '\0', ' ');
}

void ReadNames(BlockReader& reader, char first, const std::string& name,
               std::vector<FootprintEntry>& names) {
  std::array<char, kRecordSize> record;
  while (first != kLastBlock) {
    if (names.size() == kMaxRecords) throw LibraryError(name, kMaxRecords);
    ReadBlock(reader, record);
    names.emplace_back(std::string(record.data() + kNameOffset, kNameSize));
    first = record[0];
  }
}

// Every name up to the closing block. When the library ends early, the
// names before the failing block are appended to the list as they are.
std::vector<FootprintEntry> TakeNames(BlockReader& reader, char first, const std::string& name,
                                      FootprintList& list) {
  std::vector<FootprintEntry> names;
  try {
    ReadNames(reader, first, name, names);
  } catch (const IoError&) {
    if (!names.empty()) {
      std::vector<FootprintEntry> entries = list.Entries();
      entries.insert(entries.end(), std::make_move_iterator(names.begin()),
                     std::make_move_iterator(names.end()));
      list.ReplaceEntries(std::move(entries));
    }
    throw;
  }
  return names;
}

// The whole file, as far as an index can reach, then its footprints. Nothing
// reaches the list before the index and every slot in use are known sound.
LibraryContents TakeIndexed(BlockReader& reader, std::string_view header, const std::string& name) {
  // Read in steps, so that a small library never takes room for the largest.
  constexpr std::size_t kStep = 64 * 1024;
  std::string data(header);
  for (;;) {
    const std::size_t had = data.size();
    const std::size_t wanted = std::min(kStep, kMaxIndexedLibrarySize - had);
    data.resize(had + wanted);
    const std::size_t read = reader.ReadAvailable(data.data() + had, wanted);
    data.resize(had + read);
    if (read < wanted || data.size() == kMaxIndexedLibrarySize) break;
  }
  LibraryContents contents;
  contents.entries = ReadLibraryIndex(data, name, contents.warnings);
  return contents;
}

LibraryContents TakeLibrary(ByteSource& bytes, const std::string& name, FootprintList& list) {
  BlockReader reader(bytes, name);
  std::array<char, kLibraryHeaderSize> header;
  reader.ReadBlock(header.data(), header.size());
  const std::string_view raw(header.data(), header.size());
  if (IsIndexedLibraryHeader(raw)) return TakeIndexed(reader, raw, name);
  // Only the header's first byte is looked at, after its zeros became spaces.
  const char first = header[0] == '\0' ? ' ' : header[0];
  return {TakeNames(reader, first, name, list), {}};
}

// The whole list is ordered and pruned here and handed back once: the combo
// box that holds it in the desktop program rebuilds its items on every change.
void AppendAndOrder(LibraryContents contents, FootprintList& list, ProgressSink& progress,
                    LibraryWarnings& warnings) {
  std::vector<FootprintEntry> entries = list.Entries();
  entries.insert(entries.end(), std::make_move_iterator(contents.entries.begin()),
                 std::make_move_iterator(contents.entries.end()));
  list.SetCurrentText(entries.empty() ? std::string() : entries.front().name);
  SortFootprintList(entries, progress);
  PruneFootprintList(entries);
  list.ReplaceEntries(std::move(entries));
  for (const LibraryWarning& warning : contents.warnings) warnings.Report(warning);
}

}  // namespace

void ReadFootprintLibrary(ByteSource& bytes, const std::string& name, FootprintList& list,
                          ProgressSink& progress, LibraryWarnings& warnings) {
  AppendAndOrder(TakeLibrary(bytes, name, list), list, progress, warnings);
}

void ReadFootprintLibrary(ByteSource& bytes, const std::string& name, FootprintList& list,
                          ProgressSink& progress) {
  NoLibraryWarnings warnings;
  ReadFootprintLibrary(bytes, name, list, progress, warnings);
}

void ReadFootprintLibrary(const std::string& fileName, FootprintList& list, ProgressSink& progress,
                          LibraryWarnings& warnings) {
  LibraryContents contents;
  {
    // Read only: the reader never writes, and libraries are often read-only.
    // The file is closed before the list is ordered.
    File file = File::OpenForReading(fileName);
    contents = TakeLibrary(file, fileName, list);
    file.Close();
  }
  AppendAndOrder(std::move(contents), list, progress, warnings);
}

void ReadFootprintLibrary(const std::string& fileName, FootprintList& list,
                          ProgressSink& progress) {
  NoLibraryWarnings warnings;
  ReadFootprintLibrary(fileName, list, progress, warnings);
}

}  // namespace ferrovane
