#include "platform/line_splitter.h"

#include <cstring>
#include <utility>

#include "platform/file_error.h"

namespace ferrovane {

LineSplitter::LineSplitter(ByteSource& bytes, std::size_t bufferSize, std::string name)
    : bytes_(bytes),
      capacity_(bufferSize < 1 ? 1 : bufferSize),
      // Not zeroed: a page of it is first touched where the data is read
      // into it, which costs a fault, and the bytes past the data are
      // zeroed after each read.
      buffer_(new char[capacity_ + kReadablePastLine]),
      name_(std::move(name)) {}

void LineSplitter::Spill(const char* piece, std::size_t size) {
  if (spill_.size() + size > kMaxLineLength) throw LineTooLongError(name_, lineNumber_ + 1);
  spill_.append(piece, size);
}

std::string_view LineSplitter::Spilt() {
  const std::size_t size = spill_.size();
  spill_.append(kReadablePastLine, ' ');
  return {spill_.data(), size};
}

bool LineSplitter::Fill() {
  if (exchange_) exchange_->Exchange(buffer_);
  begin_ = 0;
  end_ = bytes_.ReadSome(buffer_.get(), capacity_);
  // What a scanner reads past the last line is defined.
  std::memset(buffer_.get() + end_, 0, kReadablePastLine);
  crAfter_ = lfAfter_ = ctrlZAfter_ = 0;
  return end_ > 0;
}

bool LineSplitter::ReadNextLine(std::string_view& line) {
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
    PassLineEnd(data, stop);
    return true;
  }
  // The data ended; what came after the last line break is a line of its own.
  ended_ = true;
  line = Spilt();
  return !line.empty();
}

}  // namespace ferrovane
