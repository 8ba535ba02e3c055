#include "platform/text_writer.h"

#include <cstring>

namespace ferrovane {

TextWriter::TextWriter(ByteSink& bytes, std::size_t bufferSize)
    : bytes_(bytes), capacity_(bufferSize < 2 ? 2 : bufferSize), buffer_(new char[capacity_]) {}

void TextWriter::WriteLine(std::string_view line) {
  if (capacity_ - used_ < line.size() + 2) {
    Flush();
    if (capacity_ < line.size() + 2) {
      bytes_.WriteAll(line.data(), line.size());
      line = {};
    }
  }
  char* out = buffer_.get() + used_;
  if (!line.empty()) std::memcpy(out, line.data(), line.size());
  out[line.size()] = 13;
  out[line.size() + 1] = 10;
  used_ += line.size() + 2;
}

void TextWriter::Flush() {
  if (used_ == 0) return;
  const std::size_t count = used_;
  used_ = 0;  // a failed flush is reported once, not written again on the next
  bytes_.WriteAll(buffer_.get(), count);
}

}  // namespace ferrovane
