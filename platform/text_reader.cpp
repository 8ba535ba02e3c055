#include "platform/text_reader.h"

#include <utility>

#include "platform/file_error.h"

namespace ferrovane {

namespace {

constexpr char kCr = 13;
constexpr char kLf = 10;
constexpr char kCtrlZ = 26;

// The first CR, LF or Ctrl-Z in [from, end), or end.
std::size_t FindStop(const char* data, std::size_t from, std::size_t end) {
  // Most bytes are printable: one compare tells them.
  const auto isStop = [](char c) {
    return static_cast<unsigned char>(c) <= kCtrlZ && (c == kCr || c == kLf || c == kCtrlZ);
  };
  while (from < end && !isStop(data[from])) ++from;
  return from;
}

}  // namespace

TextReader::TextReader(ByteSource& bytes, std::size_t bufferSize, std::string name)
    : bytes_(bytes),
      capacity_(bufferSize < 1 ? 1 : bufferSize),
      buffer_(std::make_unique<char[]>(capacity_)),
      name_(std::move(name)) {}

void TextReader::Spill(const char* piece, std::size_t size) {
  if (spill_.size() + size > kMaxLineLength)
    throw FileError(name_, lineNumber_ + 1,
                    "The line is longer than 64 MiB, which no text netlist holds");
  spill_.append(piece, size);
}

bool TextReader::Fill() {
  begin_ = 0;
  end_ = bytes_.ReadSome(buffer_.get(), capacity_);
  return end_ > 0;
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
    const std::size_t stop = FindStop(data, begin_, end_);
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
      line = spill_;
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
  line = spill_;
  return !line.empty();
}

}  // namespace ferrovane
