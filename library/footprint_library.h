#pragma once

#include <string>
#include <vector>

#include "library/footprint_list.h"
#include "library/progress_sink.h"
#include "platform/byte_stream.h"

namespace ferrovane {

// Appends the footprint names of a Protel Autotrax component library to the
// list, sets the current text to the list's first entry, then sorts and
// prunes the whole list. The list's owner gets the new list in one piece, once
// per read. A library that ends inside a block raises "Read beyond end of
// file"; the names read before it are appended to the list, unsorted. One
// that passes 1,048,576 records (32 MiB) without its last block raises a
// FileError naming it, and leaves the list as it was.
void ReadFootprintLibrary(const std::string& fileName, FootprintList& list, ProgressSink& progress);
// The same, on the library's bytes; `name` is what errors show.
void ReadFootprintLibrary(ByteSource& bytes, const std::string& name, FootprintList& list,
                          ProgressSink& progress);

// Orders the entries by the user's collation, ignoring case; names that
// compare equal keep their order.
void SortFootprintList(std::vector<std::string>& entries, ProgressSink& progress);

// Removes the entries that cannot be footprint names: those without a space
// (a name that fills its whole field), those starting with a space, and those
// whose first character is a control character or above 127.
void PruneFootprintList(std::vector<std::string>& entries);

}  // namespace ferrovane
