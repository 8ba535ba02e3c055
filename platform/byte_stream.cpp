/*
 * Each read drops the bytes it copied from the view, so an emptied view answers 0.
 */
#include "platform/byte_stream.h"

#include <algorithm>
#include <cstring>

namespace ferrovane {

std::size_t MemorySource::ReadSome(char* buffer, std::size_t size) {
  const std::size_t count = std::min(size, data_.size());
  if (count > 0) std::memcpy(buffer, data_.data(), count);
  data_.remove_prefix(count);
  return count;
}

}  // namespace ferrovane
