#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "library/footprint.h"
#include "library/library_warnings.h"

namespace ferrovane {

// One footprint's primitives as they stand in an Autotrax library's 16-byte
// records: `data` is the whole file, `firstRecord` the number of the
// footprint's first record (its byte offset divided by 16) and `count` its
// number of primitives, continuation records not counted.
struct FootprintRecords {
  std::string_view data;
  std::size_t firstRecord = 0;
  std::size_t count = 0;
};

// The footprint, or null when its records are damaged: they run past the end
// of the data, hold a type that is no primitive, or a pad or string lacks its
// continuation. `fault` then says which.
std::shared_ptr<const Footprint> ReadFootprintRecords(const FootprintRecords& records,
                                                      std::string name, RecordFault& fault);

}  // namespace ferrovane
