#include <algorithm>
#include <array>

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

// Zero bytes are turned into spaces before a block is looked at, which pads
// every name to its full 12 characters.
template <std::size_t N>
void ReadBlock(BlockReader& reader, std::array<char, N>& block) {
  reader.ReadBlock(block.data(), N);
  std::replace(block.begin(), block.end(), '\0', ' ');
}

void ReadNames(BlockReader& reader, std::vector<std::string>& names) {
  std::array<char, kHeaderSize> header;
  ReadBlock(reader, header);
  char first = header[0];
  std::array<char, kRecordSize> record;
  while (first != kLastBlock) {
    ReadBlock(reader, record);
    names.emplace_back(record.data() + kNameOffset, kNameSize);
    first = record[0];
  }
}

// Appends every name up to the closing block, or those before the failing
// block when the library ends early.
void AppendNames(ByteSource& bytes, const std::string& name, FootprintList& list) {
  std::vector<std::string> names;
  BlockReader reader(bytes, name);
  try {
    ReadNames(reader, names);
  } catch (const IoError&) {
    list.AppendEntries(std::move(names));
    throw;
  }
  list.AppendEntries(std::move(names));
}

void OrderTheList(FootprintList& list, ProgressSink& progress) {
  list.SetCurrentText(list.Count() > 0 ? list.Entry(0) : std::string());
  SortFootprintList(list, progress);
  PruneFootprintList(list);
}

}  // namespace

void ReadFootprintLibrary(ByteSource& bytes, const std::string& name, FootprintList& list,
                          ProgressSink& progress) {
  AppendNames(bytes, name, list);
  OrderTheList(list, progress);
}

void ReadFootprintLibrary(const std::string& fileName, FootprintList& list,
                          ProgressSink& progress) {
  {
    // Read only: the reader never writes, and libraries are often read-only.
    // The file is closed before the list is ordered.
    File file = File::OpenForReading(fileName);
    AppendNames(file, fileName, list);
    file.Close();
  }
  OrderTheList(list, progress);
}

}  // namespace ferrovane
