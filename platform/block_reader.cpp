/*
 * Serves reads of any size from one buffer, whose unread bytes lie between begin_ and end_. Both
 * methods advance that position, so either continues where the other stopped.
 */
#include "platform/block_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/io_error.h"

namespace ferrovane {

// The capacity is at least 1, since a ReadSome of size 0 would look like the end of the data.
BlockReader::BlockReader(ByteSource& bytes, std::string name, std::size_t bufferSize)
    : bytes_(bytes),
      name_(std::move(name)),
      capacity_(bufferSize < 1 ? 1 : bufferSize),
      buffer_(new char[capacity_]) {}

void BlockReader::ReadBlock(char* block, std::size_t size) {
  while (size > 0) {
    if (begin_ == end_) {
      begin_ = 0;
      end_ = bytes_.ReadSome(buffer_.get(), capacity_);
      if (end_ == 0) throw IoError(io_code::kReadBeyondEndOfFile, name_);
    }
    // With 10 bytes buffered and 16 wanted, this pass copies 10 and leaves 6 for the next.
    const std::size_t count = std::min(size, end_ - begin_);
    std::memcpy(block, buffer_.get() + begin_, count);
    begin_ += count;
    block += count;
    size -= count;
  }
}

std::size_t BlockReader::ReadAvailable(char* block, std::size_t size) {
  std::size_t read = 0;
  while (read < size) {
    if (begin_ == end_) {
      begin_ = 0;
      end_ = bytes_.ReadSome(buffer_.get(), capacity_);
      if (end_ == 0) break;
    }
    const std::size_t count = std::min(size - read, end_ - begin_);
    std::memcpy(block + read, buffer_.get() + begin_, count);
    begin_ += count;
    read += count;
  }
  return read;
}

}  // namespace ferrovane
