#include "platform/text_reader.h"

namespace ferrovane {

namespace {

constexpr char kCr = 13;
constexpr char kLf = 10;
constexpr char kCtrlZ = 26;

bool IsStop(char c) { return c == kCr || c == kLf || c == kCtrlZ; }

}  // namespace

TextReader::TextReader(ByteSource& bytes, std::size_t bufferSize)
    : bytes_(bytes), capacity_(bufferSize < 1 ? 1 : bufferSize), buffer_(new char[capacity_]) {}

bool TextReader::Fill() {
  begin_ = 0;
  end_ = bytes_.ReadSome(buffer_.get(), capacity_);
  return end_ > 0;
}

bool TextReader::ReadLine(std::string_view& line) {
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
    std::size_t stop = begin_;
    while (stop < end_ && !IsStop(data[stop])) ++stop;
    if (stop == end_) {
      // The line goes on in the next buffer's worth.
      spill_.append(data + begin_, stop - begin_);
      begin_ = stop;
      continue;
    }
    const std::string_view piece(data + begin_, stop - begin_);
    if (spill_.empty()) {
      line = piece;
    } else {
      spill_.append(piece);
      line = spill_;
    }
    if (data[stop] == kCtrlZ) {
      ended_ = true;
      return !line.empty();
    }
    skipLineFeed_ = data[stop] == kCr;
    begin_ = stop + 1;
    return true;
  }
  // The data ended; what came after the last line break is a line of its own.
  ended_ = true;
  line = spill_;
  return !line.empty();
}

}  // namespace ferrovane
