#pragma once

#include <memory>
#include <string_view>

#include "platform/byte_stream.h"

namespace ferrovane {

// A text written line by line.
class LineTarget {
 public:
  virtual ~LineTarget() = default;
  virtual void WriteLine(std::string_view line) = 0;
};

// Writes lines ending in CR LF, buffered. Flush hands what is buffered to the
// sink; whoever owns the file calls it before closing, since a destructor
// cannot report a failure.
class TextWriter final : public LineTarget {
 public:
  explicit TextWriter(ByteSink& bytes, std::size_t bufferSize = 64 * 1024);
  void WriteLine(std::string_view line) override;
  void Flush();

 private:
  ByteSink& bytes_;
  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};

}  // namespace ferrovane
