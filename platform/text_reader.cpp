#include "platform/text_reader.h"

#include <cstring>
#include <utility>

#include "platform/file.h"
#include "platform/file_error.h"

namespace ferrovane {

TextReader::TextReader(ByteSource& bytes, std::size_t bufferSize, std::string name, Reading reading)
    : bytes_(bytes), capacity_(bufferSize < 1 ? 1 : bufferSize), name_(std::move(name)) {
  if (reading == Reading::Ahead) {
    ahead_ = std::make_unique<ReadAhead>(bytes_, capacity_, name_);
  } else {
    buffer_ = std::make_unique<char[]>(capacity_ + kReadablePastLine);
  }
}

TextReader::~TextReader() = default;

TextReader LinesOf(File& file, std::string name) {
  if (file.IsRegular())
    return TextReader(file, ReadAhead::kBufferSize, std::move(name), TextReader::Reading::Ahead);
  return TextReader(file, 64 * 1024, std::move(name));
}

bool TextReader::ReadAheadBatch(std::string_view& line) {
  for (;;) {
    if (ended_) return false;
    if (batch_ && batch_->failure) {
      ended_ = true;
      std::rethrow_exception(batch_->failure);
    }
    if (batch_ && batch_->last) {
      ended_ = true;
      return false;
    }
    batch_ = ahead_->Next(batch_);
    aheadLine_ = batch_->lines.data();
    aheadLines_ = aheadLine_ + batch_->lines.size();
    if (aheadLine_ != aheadLines_) return ReadLine(line);
  }
}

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
  if (refill_) refill_->Refill(buffer_);
  begin_ = 0;
  end_ = bytes_.ReadSome(buffer_.get(), capacity_);
  crAfter_ = lfAfter_ = ctrlZAfter_ = 0;
  return end_ > 0;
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
    PassLineEnd(data, stop);
    return true;
  }
  // The data ended; what came after the last line break is a line of its own.
  ended_ = true;
  line = Spilt();
  return !line.empty();
}

}  // namespace ferrovane
