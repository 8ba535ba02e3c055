#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/byte_stream.h"
#include "platform/file_error.h"

namespace ferrovane {

// Where a splitter's buffer comes from for each buffer's worth, in place of
// the one it has: a read ahead keeps each full one with the lines found in
// it. The buffer given back has room for the same size.
class BufferExchange {
 public:
  virtual ~BufferExchange() = default;
  virtual void Exchange(std::unique_ptr<char[]>& buffer) = 0;
};

// A line longer than LineSplitter::kMaxLineLength.
class LineTooLongError : public FileError {
 public:
  LineTooLongError(std::string fileName, std::size_t line)
      : FileError(std::move(fileName), line,
                  "The line is longer than 64 MiB, which no text netlist holds") {}
};

// Splits bytes into lines by the rules of the netlist text files, in one
// buffer read again for each buffer's worth (TextReader says the rules).
class LineSplitter final {
 public:
  static constexpr std::size_t kMaxLineLength = std::size_t{64} << 20;  // 64 MiB
  // Scanners may read this many bytes past the end of a line given, to take
  // it in whole blocks of 64 bytes; what they find there is no part of it.
  static constexpr std::size_t kReadablePastLine = 64;

  LineSplitter(ByteSource& bytes, std::size_t bufferSize, std::string name);
  LineSplitter(const LineSplitter&) = delete;
  LineSplitter& operator=(const LineSplitter&) = delete;

  bool ReadLine(std::string_view& line) {
    // Nearly every line lies whole in the buffer: it is taken here, and
    // the others, and the end, by ReadNextLine.
    if (!ended_ && !skipLineFeed_ && begin_ < end_) {
      const char* const data = buffer_.get();
      const std::size_t stop = FindStop();
      if (stop != end_ && data[stop] != kCtrlZ) {
        line = std::string_view(data + begin_, stop - begin_);
        PassLineEnd(data, stop);
        ++lineNumber_;
        return true;
      }
    }
    const bool read = ReadNextLine(line);
    if (read) ++lineNumber_;
    return read;
  }

  std::size_t lineNumber() const { return lineNumber_; }
  std::size_t bufferSize() const { return capacity_; }

  // For a read ahead: the buffer is exchanged before each buffer's worth is
  // read; whether a line lies in the buffer, and not in the splitter's own
  // string (a line begun in the buffer before, or ended by the end of the
  // data); and that string, with the line and its readable bytes, swapped
  // for `into`.
  void ExchangeBuffersWith(BufferExchange* exchange) { exchange_ = exchange; }
  bool InBuffer(const char* at) const {
    return at >= buffer_.get() && at < buffer_.get() + capacity_;
  }
  void SwapSpilt(std::string& into) { spill_.swap(into); }

 private:
  static constexpr char kCr = 13;
  static constexpr char kLf = 10;
  static constexpr char kCtrlZ = 26;

  // Where the next byte that ends a line is. Each kind is looked for with
  // memchr, and where it was found is kept: a buffer's worth is searched
  // once for each kind, however many lines it holds, and a kind the data
  // has none of costs one search a buffer. `after` is one past where `byte`
  // is next (one past end_ for nowhere); it is searched again once the
  // lines have passed it.
  std::size_t NextOf(char byte, std::size_t& after) const {
    if (after <= begin_) {
      const char* const data = buffer_.get();
      const void* found = std::memchr(data + begin_, byte, end_ - begin_);
      after = 1 + (found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : end_);
    }
    return after - 1;
  }
  bool ReadNextLine(std::string_view& line);
  // Past the CR or LF at `stop`. A CR LF in the buffer is passed at once;
  // an LF in the next buffer's worth is looked for there.
  void PassLineEnd(const char* data, std::size_t stop) {
    begin_ = stop + 1;
    if (data[stop] == kCr) {
      if (begin_ < end_ && data[begin_] == kLf) {
        ++begin_;
      } else {
        skipLineFeed_ = true;
      }
    }
  }
  void Spill(const char* piece, std::size_t size);
  // The spilt line, with readable bytes after it.
  std::string_view Spilt();
  bool Fill();
  // The first CR, LF or Ctrl-Z from begin_ on, or end_.
  std::size_t FindStop() {
    const std::size_t cr = NextOf(kCr, crAfter_);
    const std::size_t lf = NextOf(kLf, lfAfter_);
    const std::size_t ctrlZ = NextOf(kCtrlZ, ctrlZAfter_);
    const std::size_t stop = cr < lf ? cr : lf;
    return ctrlZ < stop ? ctrlZ : stop;
  }

  ByteSource& bytes_;
  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
  bool skipLineFeed_ = false;  // the last line ended at a CR; an LF next belongs to it
  std::string spill_;          // a line that runs over the end of the buffer
  std::size_t lineNumber_ = 0;
  std::string name_;
  std::size_t crAfter_ = 0;
  std::size_t lfAfter_ = 0;
  std::size_t ctrlZAfter_ = 0;

  BufferExchange* exchange_ = nullptr;
};

}  // namespace ferrovane
