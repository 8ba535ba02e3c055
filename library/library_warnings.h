#pragma once

#include <cstddef>
#include <string>

namespace ferrovane {

// Why a footprint's records could not be read whole.
enum class RecordDamage {
  PastTheEnd,                 // they run past the end of the file
  PadWithoutContinuation,     // a pad's record is followed by one of another type
  StringWithoutContinuation,  // so is a string's
  NoPrimitive,                // a record's type is no primitive's
};

// Where and how: `record` is the record at fault (the one that should have
// been the continuation), counted from the file's start, and `type` its type;
// both 0 for PastTheEnd.
struct RecordFault {
  RecordDamage damage = RecordDamage::PastTheEnd;
  std::size_t record = 0;
  int type = 0;
};

// A footprint of a library that is listed, but without a drawing. As data:
// each program words it in its own language.
struct LibraryWarning {
  std::string footprint;  // the name as the index holds it
  RecordFault fault;
};

// Where the reader tells about such footprints: ferrovane-cli's standard
// error, the desktop program's information box after Read Library. Reports
// come only from a read that completes.
class LibraryWarnings {
 public:
  virtual ~LibraryWarnings() = default;
  virtual void Report(const LibraryWarning& warning) = 0;
};

class NoLibraryWarnings final : public LibraryWarnings {
 public:
  void Report(const LibraryWarning&) override {}
};

}  // namespace ferrovane
