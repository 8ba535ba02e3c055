#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/footprint_list.h"
#include "library/library_warnings.h"
#include "library/progress_sink.h"
#include "platform/byte_stream.h"

namespace ferrovane {

// Appends the footprints of a Protel Autotrax component library to the list,
// sets the current text to the first entry of the list before ordering, then
// sorts and prunes the whole list. The list's owner gets the new list in one
// piece, once per read.
//
// A library that starts with Autotrax's own header ("PCB 4 LIBRARY") is read
// by its index: one entry for every footprint in use, with its drawing read
// from its records. An index cut short raises "Read beyond end of file"; a
// slot in use that cannot be right (its name length, or where its records
// begin) raises a FileError naming the library and the footprint. Either
// leaves the list and the text as they were. A footprint whose records are
// damaged is listed without a drawing, and told to `warnings`.
//
// Any other file is read as a run of 32-byte blocks of names. One that ends
// inside a block raises "Read beyond end of file"; the names read before it
// are appended to the list, unsorted. One that passes 1,048,576 records
// (32 MiB) without its last block raises a FileError naming it, and leaves the
// list as it was.
void ReadFootprintLibrary(const std::string& fileName, FootprintList& list, ProgressSink& progress,
                          LibraryWarnings& warnings);
void ReadFootprintLibrary(const std::string& fileName, FootprintList& list, ProgressSink& progress);
// The same, on the library's bytes; `name` is what errors show.
void ReadFootprintLibrary(ByteSource& bytes, const std::string& name, FootprintList& list,
                          ProgressSink& progress, LibraryWarnings& warnings);
void ReadFootprintLibrary(ByteSource& bytes, const std::string& name, FootprintList& list,
                          ProgressSink& progress);

// Orders the entries by the user's collation of their names, ignoring case;
// names that compare equal keep their order.
void SortFootprintList(std::vector<FootprintEntry>& entries, ProgressSink& progress);

// Removes the entries that cannot be footprint names: those starting with a
// space, and those whose first character is a control character or above
// 127. A bare name must also hold a space: one that fills its whole field
// is taken for no name. Names from an index are whole names and need none.
void PruneFootprintList(std::vector<FootprintEntry>& entries);

// The footprint behind a name as the converter takes it: the text up to its
// first space, compared with each entry's name up to its first space without
// regard to ASCII case. The first such entry that has a drawing answers;
// null when none has.
const Footprint* FindFootprint(const std::vector<FootprintEntry>& entries, std::string_view name);
// The entry behind such a name: the first with a drawing, else the first
// without one; null when no entry has the name, or the name is empty.
const FootprintEntry* FindEntry(const std::vector<FootprintEntry>& entries, std::string_view name);

}  // namespace ferrovane
