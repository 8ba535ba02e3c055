#pragma once

#include <cstddef>
#include <string>

#include "platform/file_error.h"

namespace ferrovane {

// Why a library is refused whole, with nothing added to the list.
enum class LibraryDamage {
  NameLength,      // an index slot's name length is not 1 to 12 (`number`)
  InsideTheIndex,  // a footprint begins at record `number`, inside the index
  PastTheEnd,      // a footprint begins at record `number`, past the end of the file
  TooManyRecords,  // an old-style library of more than `number` records, without its last
};

// A damaged library, as data for each program to word; what() is the
// English words ferrovane-cli prints.
class LibraryError : public FileError {
 public:
  // A damaged index slot: `slot` counted from 0, `footprint` the name it holds.
  LibraryError(std::string fileName, LibraryDamage damage, std::size_t slot, std::string footprint,
               std::size_t number);
  // A library whose names have no end (TooManyRecords).
  LibraryError(std::string fileName, std::size_t records);

  LibraryDamage damage() const noexcept { return damage_; }
  std::size_t slot() const noexcept { return slot_; }
  const std::string& footprint() const noexcept { return footprint_; }
  std::size_t number() const noexcept { return number_; }

 private:
  LibraryDamage damage_;
  std::size_t slot_ = 0;
  std::string footprint_;
  std::size_t number_;
};

}  // namespace ferrovane
