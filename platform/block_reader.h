#pragma once

#include <cstddef>
#include <memory>

#include "platform/file.h"

namespace ferrovane {

// Reads an untyped file in whole blocks, buffered. A file that ends inside a
// block raises "Read beyond end of file".
class BlockReader {
 public:
  explicit BlockReader(File& file, std::size_t bufferSize = 64 * 1024);

  void ReadBlock(char* block, std::size_t size);

 private:
  File& file_;
  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

}  // namespace ferrovane
