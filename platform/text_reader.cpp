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

bool TextReader::ReadLine(std::string& line) {
  line.clear();
  if (ended_) return false;
  bool anyCharacter = false;
  for (;;) {
    if (begin_ == end_ && !Fill()) break;
    const char* data = buffer_.get();
    if (skipLineFeed_) {
      skipLineFeed_ = false;
      if (data[begin_] == kLf && ++begin_ == end_) continue;
    }
    std::size_t stop = begin_;
    while (stop < end_ && !IsStop(data[stop])) ++stop;
    line.append(data + begin_, stop - begin_);
    anyCharacter = anyCharacter || stop > begin_;
    begin_ = stop;
    if (stop == end_) continue;
    const char breakChar = data[stop];
    if (breakChar == kCtrlZ) break;
    ++begin_;
    skipLineFeed_ = breakChar == kCr;
    return true;
  }
  ended_ = true;
  return anyCharacter;
}

}  // namespace ferrovane
