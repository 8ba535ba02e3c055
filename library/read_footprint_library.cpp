#include <algorithm>
#include <array>
#include <iterator>

#include "library/footprint_library.h"
#include "platform/block_reader.h"
#include "platform/file.h"
#include "platform/io_error.h"

namespace ferrovane {

namespace {

// An Autotrax library is a 16-byte header and 32-byte records; a record's
// name field is 12 bytes at offset 3. The block whose first byte is a CR is
// the last one read.
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kRecordSize = 32;
constexpr std::size_t kNameOffset = 3;
constexpr std::size_t kNameSize = 12;
constexpr char kLastBlock = 13;
// A library that never reaches its last block (a device such as /dev/zero,
// a file that is no library) is given up past this many records, 32 MiB of
// them, far more than any library holds, rather than read until memory runs
// out.
constexpr std::size_t kMaxRecords = 1 << 20;

// Zero bytes are turned into spaces before a block is looked at, which pads
// every name to its full 12 characters.
template <std::size_t N>
void ReadBlock(BlockReader& reader, std::array<char, N>& block) {
  reader.ReadBlock(block.data(), N);
  std::replace(block.begin(), block.end(), '\0', ' ');
}

void ReadNames(BlockReader& reader, const std::string& name, std::vector<std::string>& names) {
  std::array<char, kHeaderSize> header;
  ReadBlock(reader, header);
  char first = header[0];
  std::array<char, kRecordSize> record;
  while (first != kLastBlock) {
    if (names.size() == kMaxRecords)
      throw FileError(name, 0,
                      "holds more than " + std::to_string(kMaxRecords) +
                          " records without its last one; no footprint library is that large");
    ReadBlock(reader, record);
    names.emplace_back(record.data() + kNameOffset, kNameSize);
    first = record[0];
  }
}

// Every name up to the closing block. When the library ends early, the
// names before the failing block are appended to the list as they are.
std::vector<std::string> TakeNames(ByteSource& bytes, const std::string& name,
                                   FootprintList& list) {
  std::vector<std::string> names;
  BlockReader reader(bytes, name);
  try {
    ReadNames(reader, name, names);
  } catch (const IoError&) {
    if (!names.empty()) {
      std::vector<std::string> entries = list.Entries();
      entries.insert(entries.end(), std::make_move_iterator(names.begin()),
                     std::make_move_iterator(names.end()));
      list.ReplaceEntries(std::move(entries));
    }
    throw;
  }
  return names;
}

// The whole list is ordered and pruned here and handed back once: the combo
// box that holds it in the desktop program rebuilds its items on every change.
void AppendAndOrder(std::vector<std::string> names, FootprintList& list, ProgressSink& progress) {
  std::vector<std::string> entries = list.Entries();
  entries.insert(entries.end(), std::make_move_iterator(names.begin()),
                 std::make_move_iterator(names.end()));
  list.SetCurrentText(entries.empty() ? std::string() : entries.front());
  SortFootprintList(entries, progress);
  PruneFootprintList(entries);
  list.ReplaceEntries(std::move(entries));
}

}  // namespace

void ReadFootprintLibrary(ByteSource& bytes, const std::string& name, FootprintList& list,
                          ProgressSink& progress) {
  AppendAndOrder(TakeNames(bytes, name, list), list, progress);
}

void ReadFootprintLibrary(const std::string& fileName, FootprintList& list,
                          ProgressSink& progress) {
  std::vector<std::string> names;
  {
    // Read only: the reader never writes, and libraries are often read-only.
    // The file is closed before the list is ordered.
    File file = File::OpenForReading(fileName);
    names = TakeNames(file, fileName, list);
    file.Close();
  }
  AppendAndOrder(std::move(names), list, progress);
}

}  // namespace ferrovane
