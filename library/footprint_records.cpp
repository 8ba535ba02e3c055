#include "library/footprint_records.h"

#include <cstdint>
#include <optional>

namespace ferrovane {

namespace {

// A primitive's record, byte by byte. Byte 0 is the layer and byte 1 the
// type; the fields that follow, at these offsets (little-endian; coordinates
// signed, sizes unsigned):
//
//   type 1, arc:    x 2, y 4, radius 6 (16 bit); quadrant mask 8, width 9
//   type 2, fill:   x1 2, y1 4, x2 6, y2 8 (16 bit)
//   type 3, pad:    x 2, y 4, x size 6, y size 8, hole 10 (16 bit);
//                   shape 12, plane 13; then a record of type 4
//   type 4:         designator length 2, the designator from 3
//   type 5, track:  x1 2, y1 4, x2 6, y2 8 (16 bit); width 10
//   type 6, string: x 2, y 4, height 6 (16 bit); width 8, rotation 9; then a
//                   record of type 7
//   type 7:         text length 2, the text from 3
//   type 8, via:    x 2, y 4 (16 bit); size 6, hole 7
//
// The fields not marked 16 bit are single bytes. A fill's corners are
// coordinates like every other primitive's, so 16 bit as well.
constexpr std::size_t kRecordSize = 16;
constexpr std::size_t kTextLengthOffset = 2;
constexpr std::size_t kTextOffset = 3;

enum RecordType : int {
  kArc = 1,
  kFill = 2,
  kPad = 3,
  kPadDesignator = 4,
  kTrack = 5,
  kString = 6,
  kStringText = 7,
  kVia = 8,
};

class Record {
 public:
  explicit Record(std::string_view bytes) : bytes_(bytes) {}

  int Layer() const { return Byte(0); }
  int Type() const { return Byte(1); }
  int Byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }
  int Unsigned16(std::size_t at) const { return Byte(at) | Byte(at + 1) << 8; }
  int Signed16(std::size_t at) const {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Unsigned16(at)));
  }
  // The counted text of a continuation record; a length past the record's
  // end takes what the record holds.
  std::string Text() const {
    const std::size_t length = static_cast<std::size_t>(Byte(kTextLengthOffset));
    return std::string(bytes_.substr(kTextOffset, length));
  }

 private:
  std::string_view bytes_;
};

FootprintArc ReadArc(const Record& r) {
  return {r.Layer(), r.Signed16(2), r.Signed16(4), r.Unsigned16(6), r.Byte(8), r.Byte(9)};
}

FootprintFill ReadFill(const Record& r) {
  return {r.Layer(), r.Signed16(2), r.Signed16(4), r.Signed16(6), r.Signed16(8)};
}

FootprintPad ReadPad(const Record& r, const Record& designator) {
  return {r.Layer(),        r.Signed16(2), r.Signed16(4), r.Unsigned16(6),  r.Unsigned16(8),
          r.Unsigned16(10), r.Byte(12),    r.Byte(13),    designator.Text()};
}

FootprintTrack ReadTrack(const Record& r) {
  return {r.Layer(), r.Signed16(2), r.Signed16(4), r.Signed16(6), r.Signed16(8), r.Byte(10)};
}

FootprintString ReadString(const Record& r, const Record& text) {
  return {r.Layer(), r.Signed16(2), r.Signed16(4), r.Unsigned16(6),
          r.Byte(8), r.Byte(9),     text.Text()};
}

FootprintVia ReadVia(const Record& r) {
  return {r.Layer(), r.Signed16(2), r.Signed16(4), r.Byte(6), r.Byte(7)};
}

// Walks the records from the footprint's first on, one primitive at a time.
class RecordCursor {
 public:
  RecordCursor(std::string_view data, std::size_t firstRecord) : data_(data), next_(firstRecord) {}

  std::optional<Record> Next() {
    if (next_ >= data_.size() / kRecordSize) return std::nullopt;
    return Record(data_.substr(next_++ * kRecordSize, kRecordSize));
  }
  std::size_t number() const { return next_; }

 private:
  std::string_view data_;
  std::size_t next_;
};

// The continuation record of a pad or a string, which must follow it.
std::optional<Record> Continuation(RecordCursor& cursor, int type, RecordFault& fault) {
  const std::optional<Record> next = cursor.Next();
  if (!next) {
    fault = {};
  } else if (next->Type() != type) {
    fault = {type == kPadDesignator ? RecordDamage::PadWithoutContinuation
                                    : RecordDamage::StringWithoutContinuation,
             cursor.number() - 1, next->Type()};
    return std::nullopt;
  }
  return next;
}

// Adds one primitive to the footprint; false, with `fault` said, when its
// records are not there or are not what a primitive holds.
bool ReadPrimitive(RecordCursor& cursor, Footprint& footprint, RecordFault& fault) {
  const std::optional<Record> record = cursor.Next();
  if (!record) {
    fault = {};
    return false;
  }
  switch (record->Type()) {
    case kArc:
      footprint.arcs.push_back(ReadArc(*record));
      return true;
    case kFill:
      footprint.fills.push_back(ReadFill(*record));
      return true;
    case kPad:
      if (const auto designator = Continuation(cursor, kPadDesignator, fault)) {
        footprint.pads.push_back(ReadPad(*record, *designator));
        return true;
      }
      return false;
    case kTrack:
      footprint.tracks.push_back(ReadTrack(*record));
      return true;
    case kString:
      if (const auto text = Continuation(cursor, kStringText, fault)) {
        footprint.strings.push_back(ReadString(*record, *text));
        return true;
      }
      return false;
    case kVia:
      footprint.vias.push_back(ReadVia(*record));
      return true;
    default:
      fault = {RecordDamage::NoPrimitive, cursor.number() - 1, record->Type()};
      return false;
  }
}

}  // namespace

std::shared_ptr<const Footprint> ReadFootprintRecords(const FootprintRecords& records,
                                                      std::string name, RecordFault& fault) {
  auto footprint = std::make_shared<Footprint>();
  footprint->name = std::move(name);
  RecordCursor cursor(records.data, records.firstRecord);
  for (std::size_t i = 0; i < records.count; ++i)
    if (!ReadPrimitive(cursor, *footprint, fault)) return nullptr;
  return footprint;
}

}  // namespace ferrovane
