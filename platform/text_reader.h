#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/byte_stream.h"
#include "platform/line_splitter.h"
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
  static constexpr std::size_t kMaxLineLength = LineSplitter::kMaxLineLength;

  // Read ahead, the lines are read and split on a thread of the reader's
  // own (ReadAhead), in buffers of `bufferSize` (ReadAhead::kBufferSize
  // suits), while the caller works on those before them. Only for a source
  // that always has its next bytes at hand, a file on disk: a pipe or a
  // terminal would be read past what the caller asked for, and waited on.
  enum class Reading { InPlace, Ahead };

  // Read in place, the buffer every source is read with.
  static constexpr std::size_t kInPlaceBufferSize = 64 * 1024;

  explicit TextReader(ByteSource& bytes, std::size_t bufferSize = kInPlaceBufferSize,
                      std::string name = {}, Reading reading = Reading::InPlace);
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Scanners may read this many bytes past the end of a line given, to take
  // it in whole blocks of 64 bytes; what they find there is no part of it.
  static constexpr std::size_t kReadablePastLine = LineSplitter::kReadablePastLine;

  // Sets `line` to the next line, without its line break; answers false
  // when the input has ended. The line stays valid until the next call.
  bool ReadLine(std::string_view& line) {
    if (!ahead_) return inPlace_->ReadLine(line);
    if (aheadLine_ == aheadLines_) return ReadAheadBatch(line);
    line = *aheadLine_++;
    ++lineNumber_;
    return true;
  }

  // The number of the line ReadLine gave last, counting from 1; 0 before
  // the first. Warnings and errors about the text name it.
  std::size_t lineNumber() const { return ahead_ ? lineNumber_ : inPlace_->lineNumber(); }

  bool readsAhead() const { return ahead_ != nullptr; }

 private:
  // The first line of the next batch read ahead.
  bool ReadAheadBatch(std::string_view& line);

  std::optional<LineSplitter> inPlace_;
  // Read ahead: the batch being taken, its next line and its end.
  std::unique_ptr<ReadAhead> ahead_;
  const ReadAhead::Batch* batch_ = nullptr;
  const std::string_view* aheadLine_ = nullptr;
  const std::string_view* aheadLines_ = nullptr;
  std::size_t lineNumber_ = 0;
  bool ended_ = false;
};

class File;

// The lines of `file`, named `name` in errors: read ahead when it is a file
// on a disk (File::IsRegular) and there are processors for it
// (UseHelperThreads), and only as far as they are asked for from a
// pipe or a device.
TextReader LinesOf(File& file, std::string name);

}  // namespace ferrovane
