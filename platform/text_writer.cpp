#include "platform/text_writer.h"

namespace ferrovane {

TextWriter::TextWriter(ByteSink& bytes, std::size_t bufferSize)
    : bytes_(bytes), capacity_(bufferSize < 2 ? 2 : bufferSize), buffer_(new char[capacity_]) {}

void TextWriter::WriteLineFlushing(std::string_view line) {
  Flush();
  if (capacity_ >= line.size() + 2) return WriteLine(line);
  bytes_.WriteAll(line.data(), line.size());
  bytes_.WriteAll("\r\n", 2);
}

void TextWriter::MakeRoom(std::size_t size) {
  Flush();
  if (capacity_ < size) {
    // Only a very long line comes here; the buffer keeps its new size.
    capacity_ = size;
    buffer_.reset(new char[capacity_]);
  }
}

void TextWriter::Flush() {
  if (used_ == 0) return;
  const std::size_t count = used_;
  used_ = 0;  // a failed flush is reported once, not written again on the next
  bytes_.WriteAll(buffer_.get(), count);
}

}  // namespace ferrovane
