#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/byte_stream.h"

namespace ferrovane {

// Reads untyped data in whole blocks, buffered. Data that ends inside a
// block raises "Read beyond end of file", naming `name`.
class BlockReader {
 public:
  BlockReader(ByteSource& bytes, std::string name, std::size_t bufferSize = 64 * 1024);

  void ReadBlock(char* block, std::size_t size);
  // Reads up to `size` bytes; fewer only where the data ends. Answers how
  // many were read.
  std::size_t ReadAvailable(char* block, std::size_t size);

 private:
  ByteSource& bytes_;
  std::string name_;
  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

}  // namespace ferrovane
