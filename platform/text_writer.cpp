#include "platform/text_writer.h"

namespace ferrovane {

TextWriter::TextWriter(ByteSink& bytes, std::size_t bufferSize)
    : bytes_(bytes), capacity_(bufferSize < 2 ? 2 : bufferSize), buffer_(new char[capacity_]) {}

void TextWriter::WriteLineFlushing(std::string_view line) {
  Flush();
  if (capacity_ >= line.size() + kLineEnd.size()) return WriteLine(line);
  bytes_.WriteAll(line.data(), line.size());
  bytes_.WriteAll(kLineEnd.data(), kLineEnd.size());
}

void TextWriter::WriteLineFlushing(std::string_view line, char from, char to) {
  Flush();
  if (capacity_ >= line.size() + kLineEnd.size()) return WriteLine(line, from, to);
  // Longer than the buffer: it goes out a buffer's worth at a time.
  for (std::size_t at = 0; at < line.size(); at += capacity_) {
    const std::string_view piece = line.substr(at, capacity_);
    std::memcpy(buffer_.get(), piece.data(), piece.size());
    Replace(buffer_.get(), piece.size(), from, to);
    used_ = piece.size();
    Flush();
  }
  bytes_.WriteAll(kLineEnd.data(), kLineEnd.size());
}

void TextWriter::Flush() {
  if (used_ == 0) return;
  const std::size_t count = used_;
  used_ = 0;  // a failed flush is reported once, not written again on the next
  bytes_.WriteAll(buffer_.get(), count);
}

}  // namespace ferrovane
