#include "platform/text_reader.h"

#include <cstring>
#include <utility>

#include "platform/file_error.h"

namespace ferrovane {

TextReader::TextReader(ByteSource& bytes, std::size_t bufferSize, std::string name)
    : bytes_(bytes),
      capacity_(bufferSize < 1 ? 1 : bufferSize),
      buffer_(std::make_unique<char[]>(capacity_ + kReadablePastLine)),
      name_(std::move(name)) {}

void TextReader::Spill(const char* piece, std::size_t size) {
  if (spill_.size() + size > kMaxLineLength)
    throw FileError(name_, lineNumber_ + 1,
                    "The line is longer than 64 MiB, which no text netlist holds");
  spill_.append(piece, size);
}

std::string_view TextReader::Spilt() {
  const std::size_t size = spill_.size();
  spill_.append(kReadablePastLine, ' ');
  return {spill_.data(), size};
}

bool TextReader::Fill() {
  begin_ = 0;
  end_ = bytes_.ReadSome(buffer_.get(), capacity_);
  crAfter_ = lfAfter_ = ctrlZAfter_ = 0;
  return end_ > 0;
}

std::size_t TextReader::NextOf(char byte, std::size_t& after) const {
  if (after <= begin_) {
    const char* const data = buffer_.get();
    const void* found = std::memchr(data + begin_, byte, end_ - begin_);
    after = 1 + (found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : end_);
  }
  return after - 1;
}

std::size_t TextReader::FindStop() {
  const std::size_t cr = NextOf(kCr, crAfter_);
  const std::size_t lf = NextOf(kLf, lfAfter_);
  const std::size_t ctrlZ = NextOf(kCtrlZ, ctrlZAfter_);
  const std::size_t stop = cr < lf ? cr : lf;
  return ctrlZ < stop ? ctrlZ : stop;
}

bool TextReader::ReadLine(std::string_view& line) {
  const bool read = ReadNextLine(line);
  if (read) ++lineNumber_;
  return read;
}

bool TextReader::ReadNextLine(std::string_view& line) {
  if (ended_) return false;
  spill_.clear();
  for (;;) {
    if (begin_ == end_ && !Fill()) break;
    const char* data = buffer_.get();
    if (skipLineFeed_) {
      skipLineFeed_ = false;
      if (data[begin_] == kLf) {
        ++begin_;
        continue;
      }
    }
    const std::size_t stop = FindStop();
    if (stop == end_) {
      // The line goes on in the next buffer's worth.
      Spill(data + begin_, stop - begin_);
      begin_ = stop;
      continue;
    }
    const std::string_view piece(data + begin_, stop - begin_);
    if (spill_.empty()) {
      line = piece;
    } else {
      Spill(piece.data(), piece.size());
      line = Spilt();
    }
    if (data[stop] == kCtrlZ) {
      ended_ = true;
      return !line.empty();
    }
    begin_ = stop + 1;
    // A CR LF in the buffer is passed at once; an LF in the next buffer's
    // worth is looked for there.
    if (data[stop] == kCr) {
      if (begin_ < end_ && data[begin_] == kLf) {
        ++begin_;
      } else {
        skipLineFeed_ = true;
      }
    }
    return true;
  }
  // The data ended; what came after the last line break is a line of its own.
  ended_ = true;
  line = Spilt();
  return !line.empty();
}

}  // namespace ferrovane
