#pragma once

#include <string>
#include <string_view>

#include "library/footprint.h"

namespace ferrovane::test {

// Lays out a component library as Autotrax writes it: the 16-byte header,
// 200 index slots of 32 bytes, then 16-byte records from record 401 on. Every
// slot starts free. Records are laid out in the order they are added, so the
// data's order need not follow the slots'.
class AutotraxLibrary {
 public:
  static constexpr int kSlots = 200;
  static constexpr int kFirstDataRecord = 401;

  AutotraxLibrary();

  // Appends the footprint's primitives (its pads, tracks, arcs, fills,
  // strings, vias, in that order) and puts it into `slot` under its name.
  // Answers its first record.
  int Add(int slot, const Footprint& footprint);
  // Appends records as they are (a multiple of 16 bytes); answers the number
  // of the first.
  int AppendRecords(std::string_view records);
  // Writes a slot's fields as given; the name field is zero-padded.
  void SetSlot(int slot, std::string_view nameField, int nameLength, int count, int firstRecord);
  // As Autotrax deletes: FFFF as the first record, name and count kept.
  void Delete(int slot);
  // A slot never used, holding a placeholder name and the given numbers.
  void Placeholder(int slot, int count = 0xFFFF, int firstRecord = 0xFFFF);
  // The number of the next record appended.
  int NextRecord() const;

  std::string Bytes() const { return bytes_; }

 private:
  void Put16(std::size_t at, int value);
  std::size_t SlotAt(int slot) const;

  std::string bytes_;
};

// The records of one primitive, as Autotrax lays them out.
std::string PadRecords(const FootprintPad& pad);  // the pad and its designator
std::string TrackRecord(const FootprintTrack& track);
std::string ArcRecord(const FootprintArc& arc);
std::string FillRecord(const FootprintFill& fill);
std::string StringRecords(const FootprintString& string);  // the string and its text
std::string ViaRecord(const FootprintVia& via);

}  // namespace ferrovane::test
