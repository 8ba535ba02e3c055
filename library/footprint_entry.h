#pragma once

#include <memory>
#include <string>
#include <utility>

#include "library/footprint.h"

namespace ferrovane {

// One entry of the footprint list: the name as the combo box shows it (a
// library's names padded with spaces to 12 characters), and the footprint
// behind it when its library held one that could be read whole.
struct FootprintEntry {
  FootprintEntry() = default;
  // A bare name, as typed or as read from a library without an index.
  FootprintEntry(std::string entryName) : name(std::move(entryName)) {}  // NOLINT: implicit
  // So that a literal name is an entry too, as a std::string is.
  FootprintEntry(const char* entryName) : name(entryName) {}  // NOLINT: implicit
  FootprintEntry(std::string entryName, std::shared_ptr<const Footprint> entryFootprint)
      : name(std::move(entryName)), fromIndex(true), footprint(std::move(entryFootprint)) {}

  std::string name;
  // Names from a library's index are whole names and are kept by every
  // prune; bare names follow the prune of the name field.
  bool fromIndex = false;
  // Null when no drawing is known: a bare name, or a footprint whose records
  // are damaged. Shared, so that copies of the list stay cheap.
  std::shared_ptr<const Footprint> footprint;

  bool operator==(const FootprintEntry& other) const {
    return name == other.name && fromIndex == other.fromIndex &&
           (footprint == other.footprint ||
            (footprint && other.footprint && *footprint == *other.footprint));
  }
};

}  // namespace ferrovane
