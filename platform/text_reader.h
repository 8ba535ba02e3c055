#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/byte_stream.h"
#include "platform/read_ahead.h"

namespace ferrovane {

// Splits bytes into lines by the rules of the netlist text files:
// - CR, LF and CR LF each end a line;
// - Ctrl-Z (26) ends the input, as does the end of the data;
// - a last line without a line break is still a line.
// Bytes are passed through unchanged. Memory is bounded by the longest line,
// and a line longer than kMaxLineLength is refused with a FileError naming
// `name` and the line: a source without line ends (/dev/zero, a binary
// file) would otherwise take all memory.
class TextReader final {
 public:
  static constexpr std::size_t kMaxLineLength = std::size_t{64} << 20;  // 64 MiB

  // Read ahead, the lines are read and split on a thread of the reader's
  // own (ReadAhead), in buffers of `bufferSize` (ReadAhead::kBufferSize
  // suits), while the caller works on those before them. Only for a source
  // that always has its next bytes at hand, a file on disk: a pipe or a
  // terminal would be read past what the caller asked for, and waited on.
  enum class Reading { InPlace, Ahead };

  explicit TextReader(ByteSource& bytes, std::size_t bufferSize = 64 * 1024, std::string name = {},
                      Reading reading = Reading::InPlace);
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Scanners may read this many bytes past the end of a line given, to take
  // it in whole blocks of 64 bytes; what they find there is no part of it.
  static constexpr std::size_t kReadablePastLine = 64;

  // Sets `line` to the next line, without its line break; answers false
  // when the input has ended. The line stays valid until the next call.
  bool ReadLine(std::string_view& line) {
    if (ahead_) {
      if (aheadLine_ == aheadLines_) return ReadAheadBatch(line);
      line = *aheadLine_++;
      ++lineNumber_;
      return true;
    }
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

  // The number of the line ReadLine gave last, counting from 1; 0 before
  // the first. Warnings and errors about the text name it.
  std::size_t lineNumber() const { return lineNumber_; }

 private:
  friend class ReadAhead;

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
  // The first line of the next batch read ahead.
  bool ReadAheadBatch(std::string_view& line);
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

  // Read ahead: the batch being taken, its next line and its end.
  std::unique_ptr<ReadAhead> ahead_;
  ReadAhead* refill_ = nullptr;  // the read ahead this reader splits for
  const ReadAhead::Batch* batch_ = nullptr;
  const std::string_view* aheadLine_ = nullptr;
  const std::string_view* aheadLines_ = nullptr;
};

class File;

// The lines of `file`, named `name` in errors: read ahead when it is a file
// on a disk (File::IsRegular), and only as far as they are asked for from a
// pipe or a device.
TextReader LinesOf(File& file, std::string name);

}  // namespace ferrovane
