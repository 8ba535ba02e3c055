/*
 * Builds the English message for a refused library and keeps the same facts as fields, with
 * SlotWords wording slot damage and the record-limit constructor wording its own.
 */
#include "library/library_error.h"

namespace ferrovane {

namespace {

std::string SlotWords(std::string_view footprint, std::size_t slot, LibraryDamage damage,
                      std::size_t number) {
  std::string what;
  switch (damage) {
    case LibraryDamage::NameLength:
      what = "has a name length of " + std::to_string(number) + ", not 1 to 12";
      break;
    case LibraryDamage::InsideTheIndex:
      what = "begins at record " + std::to_string(number) + ", inside the index";
      break;
    case LibraryDamage::PastTheEnd:
      what = "begins at record " + std::to_string(number) + ", past the end of the file";
      break;
    case LibraryDamage::TooManyRecords:  // no slot's: the other constructor's
      break;
  }
  // Slots count from 0 in the code but from 1 in the message, so slot 0 reads "index slot 1".
  return "footprint \"" + std::string(footprint) + "\" (index slot " + std::to_string(slot + 1) +
         ") " + what + "; the library is damaged";
}

}  // namespace

// The base is initialised first, so SlotWords copies the name into the message before `footprint`
// is moved into footprint_.
LibraryError::LibraryError(std::string fileName, LibraryDamage damage, std::size_t slot,
                           std::string footprint, std::size_t number)
    : FileError(std::move(fileName), 0, SlotWords(footprint, slot, damage, number)),
      damage_(damage),
      slot_(slot),
      footprint_(std::move(footprint)),
      number_(number) {}

// No slot is involved: slot_ stays 0 and footprint_ empty, so check damage() before using either.
LibraryError::LibraryError(std::string fileName, std::size_t records)
    : FileError(std::move(fileName), 0,
                "holds more than " + std::to_string(records) +
                    " records without its last one; no footprint library is that large"),
      damage_(LibraryDamage::TooManyRecords),
      number_(records) {}

}  // namespace ferrovane
