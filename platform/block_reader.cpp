#include "platform/block_reader.h"

#include <cstring>

#include "platform/io_error.h"

namespace ferrovane {

BlockReader::BlockReader(File& file, std::size_t bufferSize)
    : file_(file), capacity_(bufferSize < 1 ? 1 : bufferSize), buffer_(new char[capacity_]) {}

void BlockReader::ReadBlock(char* block, std::size_t size) {
  while (size > 0) {
    if (begin_ == end_) {
      begin_ = 0;
      end_ = file_.ReadSome(buffer_.get(), capacity_);
      if (end_ == 0) throw IoError(io_code::kReadBeyondEndOfFile, file_.name());
    }
    const std::size_t count = std::min(size, end_ - begin_);
    std::memcpy(block, buffer_.get() + begin_, count);
    begin_ += count;
    block += count;
    size -= count;
  }
}

}  // namespace ferrovane
