#include "library/library_index.h"

#include <algorithm>
#include <cstdint>

#include "library/footprint_records.h"
#include "library/library_error.h"
#include "platform/file_error.h"
#include "platform/io_error.h"

namespace ferrovane {

namespace {

// A slot of the index, at 16 + 32 × k: the name's length at +2, the name,
// padded with zeros, at +3, the number of primitives at +18 (continuation
// records not counted) and the number of the first record at +20, both
// 16-bit little-endian. A free slot has FFFF in both numbers; a deleted one
// has FFFF as its first record and keeps its name and count.
constexpr std::size_t kSlots = 200;
constexpr std::size_t kSlotSize = 32;
constexpr std::size_t kIndexEnd = kLibraryHeaderSize + kSlots * kSlotSize;
constexpr std::size_t kNameLengthOffset = 2;
constexpr std::size_t kNameOffset = 3;
constexpr std::size_t kNameSize = 12;
constexpr std::size_t kCountOffset = 18;
constexpr std::size_t kFirstRecordOffset = 20;
constexpr std::size_t kNoRecord = 0xFFFF;
constexpr std::size_t kFirstDataRecord = kIndexEnd / 16;  // 401
constexpr std::size_t kRecordSize = 16;

std::size_t Unsigned16(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) |
         static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

// The name field up to its first zero, for messages about a slot whose
// length cannot be trusted.
std::string_view NameField(std::string_view slot) {
  const std::string_view field = slot.substr(kNameOffset, kNameSize);
  return field.substr(0, field.find('\0'));
}

// Autotrax fills the slots it never used with names of asterisks
// ("********"); such a slot holds no footprint, whatever its numbers say.
bool IsPlaceholder(std::string_view slot) {
  const std::string_view name = NameField(slot);
  return !name.empty() && name.find_first_not_of('*') == std::string_view::npos;
}

[[noreturn]] void RefuseSlot(const std::string& fileName, std::size_t slot, std::string_view name,
                             LibraryDamage damage, std::size_t number) {
  throw LibraryError(fileName, damage, slot, std::string(name), number);
}

}  // namespace

bool IsIndexedLibraryHeader(std::string_view header) {
  return header.substr(0, kLibraryHeaderSize) == kIndexedLibraryHeader;
}

std::vector<FootprintEntry> ReadLibraryIndex(std::string_view data, const std::string& fileName,
                                             std::vector<LibraryWarning>& warnings) {
  if (data.size() < kIndexEnd) throw IoError(io_code::kReadBeyondEndOfFile, fileName);
  std::vector<FootprintEntry> entries;
  std::vector<LibraryWarning> found;
  for (std::size_t k = 0; k < kSlots; ++k) {
    const std::string_view slot = data.substr(kLibraryHeaderSize + k * kSlotSize, kSlotSize);
    const std::size_t firstRecord = Unsigned16(slot, kFirstRecordOffset);
    if (firstRecord == kNoRecord || IsPlaceholder(slot)) continue;
    const std::size_t length = static_cast<unsigned char>(slot[kNameLengthOffset]);
    if (length == 0 || length > kNameSize)
      RefuseSlot(fileName, k, NameField(slot), LibraryDamage::NameLength, length);
    std::string name(slot.substr(kNameOffset, length));
    std::replace(name.begin(), name.end(), '\0', ' ');
    if (firstRecord < kFirstDataRecord)
      RefuseSlot(fileName, k, name, LibraryDamage::InsideTheIndex, firstRecord);
    // A footprint may begin just past the last record: one without
    // primitives needs none, and the primitives of any other run past the end.
    if (firstRecord * kRecordSize > data.size())
      RefuseSlot(fileName, k, name, LibraryDamage::PastTheEnd, firstRecord);
    RecordFault fault;
    auto footprint =
        ReadFootprintRecords({data, firstRecord, Unsigned16(slot, kCountOffset)}, name, fault);
    if (!footprint) found.push_back({name, fault});
    std::string padded = name + std::string(kNameSize - name.size(), ' ');
    entries.emplace_back(std::move(padded), std::move(footprint));
  }
  warnings.insert(warnings.end(), found.begin(), found.end());
  return entries;
}

}  // namespace ferrovane
