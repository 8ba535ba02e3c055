/*
 * Builds a component library as bytes in memory. The constructor lays down the header and the
 * index at full size; from then on slots are overwritten in place and records are appended at the
 * end, so a record number stays valid once it is returned. Add turns a footprint into records
 * through the free functions below, appends them, then points the slot at the first. AppendRecords
 * and SetSlot can also be called on their own, to lay out an index that does not match its data.
 */
#include "support/autotrax_library.h"

#include <stdexcept>

namespace ferrovane::test {

namespace {

constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kSlotSize = 32;
constexpr std::size_t kRecordSize = 16;

// A 16-byte record of the given layer and type, its fields put in place.
class RecordBytes {
 public:
  // Starts as sixteen zero bytes, so fields a caller leaves out read as zero.
  RecordBytes(int layer, int type) : bytes_(kRecordSize, '\0') {
    Byte(0, layer);
    Byte(1, type);
  }
  RecordBytes& Byte(std::size_t at, int value) {
    bytes_[at] = static_cast<char>(value & 0xFF);
    return *this;
  }
  // Low byte first: 1000 (0x03E8) puts E8 at `at` and 03 after it; -1 gives FF FF.
  RecordBytes& Word(std::size_t at, int value) { return Byte(at, value).Byte(at + 1, value >> 8); }
  // The length goes to offset 2 and the characters follow from 3, so at most 13 fit; a fourteenth
  // would lengthen the record to 17 bytes.
  RecordBytes& Text(const std::string& text) {
    Byte(2, static_cast<int>(text.size()));
    bytes_.replace(3, text.size(), text);
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace

// The header's size is passed along because its text begins with zero bytes, where a plain C
// string would end. The index needs its full size before SetSlot, which writes in place.
AutotraxLibrary::AutotraxLibrary()
    : bytes_(std::string("\0\0\x0D"
                         "PCB 4 LIBRARY",
                         kHeaderSize) +
             std::string(kSlots * kSlotSize, '\0')) {
  for (int slot = 0; slot < kSlots; ++slot) SetSlot(slot, "", 0, 0xFFFF, 0xFFFF);
}

int AutotraxLibrary::Add(int slot, const Footprint& footprint) {
  std::string records;
  for (const auto& pad : footprint.pads) records += PadRecords(pad);
  for (const auto& track : footprint.tracks) records += TrackRecord(track);
  for (const auto& arc : footprint.arcs) records += ArcRecord(arc);
  for (const auto& fill : footprint.fills) records += FillRecord(fill);
  for (const auto& string : footprint.strings) records += StringRecords(string);
  for (const auto& via : footprint.vias) records += ViaRecord(via);
  // Counts primitives, not records: a pad and a string take two records each, so one pad, one
  // string and one track give a count of 3 over 5 records.
  const int count =
      static_cast<int>(footprint.pads.size() + footprint.tracks.size() + footprint.arcs.size() +
                       footprint.fills.size() + footprint.strings.size() + footprint.vias.size());
  const int first = AppendRecords(records);
  SetSlot(slot, footprint.name, static_cast<int>(footprint.name.size()), count, first);
  return first;
}

int AutotraxLibrary::AppendRecords(std::string_view records) {
  if (records.size() % kRecordSize != 0) throw std::logic_error("records come in 16 bytes");
  const int first = NextRecord();
  bytes_ += records;
  return first;
}

void AutotraxLibrary::SetSlot(int slot, std::string_view nameField, int nameLength, int count,
                              int firstRecord) {
  const std::size_t at = SlotAt(slot);
  // Clears the whole slot first, so a shorter name leaves nothing of a longer one behind it. A
  // name of up to 15 bytes ends before the count at offset 18.
  bytes_.replace(at, kSlotSize, kSlotSize, '\0');
  bytes_[at + 2] = static_cast<char>(nameLength);
  bytes_.replace(at + 3, nameField.size(), nameField);
  Put16(at + 18, count);
  Put16(at + 20, firstRecord);
}

void AutotraxLibrary::Delete(int slot) { Put16(SlotAt(slot) + 20, 0xFFFF); }

void AutotraxLibrary::Placeholder(int slot, int count, int firstRecord) {
  SetSlot(slot, "********", 8, count, firstRecord);
}

// The header and the index count as records too, numbered from 0: (16 + 200 * 32) / 16 = 401 for
// the first one appended.
int AutotraxLibrary::NextRecord() const { return static_cast<int>(bytes_.size() / kRecordSize); }

void AutotraxLibrary::Put16(std::size_t at, int value) {
  bytes_[at] = static_cast<char>(value & 0xFF);
  bytes_[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// `slot` must be from 0 to 199: slot 1 starts at byte 48, while 200 would land on the first data
// record.
std::size_t AutotraxLibrary::SlotAt(int slot) const {
  return kHeaderSize + static_cast<std::size_t>(slot) * kSlotSize;
}

std::string PadRecords(const FootprintPad& pad) {
  return RecordBytes(pad.layer, 3)
             .Word(2, pad.x)
             .Word(4, pad.y)
             .Word(6, pad.xSize)
             .Word(8, pad.ySize)
             .Word(10, pad.hole)
             .Byte(12, pad.shape)
             .Byte(13, pad.plane)
             .bytes() +
         RecordBytes(pad.layer, 4).Text(pad.designator).bytes();
}

std::string TrackRecord(const FootprintTrack& track) {
  return RecordBytes(track.layer, 5)
      .Word(2, track.x1)
      .Word(4, track.y1)
      .Word(6, track.x2)
      .Word(8, track.y2)
      .Byte(10, track.width)
      .bytes();
}

std::string ArcRecord(const FootprintArc& arc) {
  return RecordBytes(arc.layer, 1)
      .Word(2, arc.x)
      .Word(4, arc.y)
      .Word(6, arc.radius)
      .Byte(8, arc.quadrants)
      .Byte(9, arc.width)
      .bytes();
}

std::string FillRecord(const FootprintFill& fill) {
  return RecordBytes(fill.layer, 2)
      .Word(2, fill.x1)
      .Word(4, fill.y1)
      .Word(6, fill.x2)
      .Word(8, fill.y2)
      .bytes();
}

std::string StringRecords(const FootprintString& string) {
  return RecordBytes(string.layer, 6)
             .Word(2, string.x)
             .Word(4, string.y)
             .Word(6, string.height)
             .Byte(8, string.width)
             .Byte(9, string.rotation)
             .bytes() +
         RecordBytes(string.layer, 7).Text(string.text).bytes();
}

std::string ViaRecord(const FootprintVia& via) {
  return RecordBytes(via.layer, 8)
      .Word(2, via.x)
      .Word(4, via.y)
      .Byte(6, via.size)
      .Byte(7, via.hole)
      .bytes();
}

}  // namespace ferrovane::test
