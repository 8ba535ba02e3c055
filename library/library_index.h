#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/footprint_entry.h"
#include "library/library_warnings.h"

namespace ferrovane {

// Autotrax writes its component libraries with a 16-byte header, 00 00 0D
// and "PCB 4 LIBRARY", then an index of 200 slots of 32 bytes, then the
// footprints' primitives in 16-byte records from record 401 on.
inline constexpr std::size_t kLibraryHeaderSize = 16;
inline constexpr std::string_view kIndexedLibraryHeader{
    "\0\0\x0D"
    "PCB 4 LIBRARY",
    16};

bool IsIndexedLibraryHeader(std::string_view header);

// The records past this many bytes are never reached from an index: its
// record numbers and counts are 16-bit.
inline constexpr std::size_t kMaxIndexedLibrarySize = (0xFFFFu * 3 + 1) * 16;

// One entry for every footprint in use, in slot order, from the whole file
// `data`. An index cut short raises "Read beyond end of file", a slot in use
// whose name length or first record cannot be right a FileError naming
// `fileName` and the footprint. A footprint whose records are damaged gets an
// entry without a drawing, and a warning appended to `warnings`.
std::vector<FootprintEntry> ReadLibraryIndex(std::string_view data, const std::string& fileName,
                                             std::vector<LibraryWarning>& warnings);

}  // namespace ferrovane
