#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#if defined(__SSE2__) && !defined(FERROVANE_PLAIN_KERNELS) && !defined(FERROVANE_PLAIN_LINE_ENDS)
#include <emmintrin.h>
#define FERROVANE_LINE_ENDS_SSE2 1
#endif

#include "platform/byte_stream.h"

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

  explicit TextReader(ByteSource& bytes, std::size_t bufferSize = 64 * 1024, std::string name = {});
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Scanners may read this many bytes past the end of a line given, to take
  // it in whole blocks of 64 bytes; what they find there is no part of it.
  static constexpr std::size_t kReadablePastLine = 64;

  // Sets `line` to the next line, without its line break; answers false
  // when the input has ended. The line stays valid until the next call.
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

  // The number of the line ReadLine gave last, counting from 1; 0 before
  // the first. Warnings and errors about the text name it.
  std::size_t lineNumber() const { return lineNumber_; }

 private:
  static constexpr char kCr = 13;
  static constexpr char kLf = 10;
  static constexpr char kCtrlZ = 26;

#ifdef FERROVANE_LINE_ENDS_SSE2
  // The first CR, LF or Ctrl-Z from begin_ on, or end_: found in a mask of
  // the 64 bytes of the buffer around it, one bit a byte, which is made
  // once for all the lines that end in those 64 bytes. The buffer has 64
  // bytes past its capacity, so a block is read whole; what lies past end_
  // is no part of the data, and a stop found there counts as end_.
  std::size_t FindStop() {
    std::size_t block = begin_ & ~std::size_t{63};
    if (block != stopsBlock_) {
      stopsBlock_ = block;
      stops_ = StopsIn(block);
    }
    std::uint64_t bits = stops_ & (~std::uint64_t{0} << (begin_ & 63));
    while (bits == 0) {
      block += 64;
      if (block >= end_) return end_;
      stopsBlock_ = block;
      bits = stops_ = StopsIn(block);
    }
    const std::size_t stop = block + static_cast<std::size_t>(__builtin_ctzll(bits));
    return stop < end_ ? stop : end_;
  }
  std::uint64_t StopsIn(std::size_t block) const {
    const char* const bytes = buffer_.get() + block;
    std::uint64_t mask = 0;
    for (int at = 0; at < 64; at += 16) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
      const __m128i stop = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(kCr)),
                                                     _mm_cmpeq_epi8(chunk, _mm_set1_epi8(kLf))),
                                        _mm_cmpeq_epi8(chunk, _mm_set1_epi8(kCtrlZ)));
      mask |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(stop))} << at;
    }
    return mask;
  }
  void Refilled() { stopsBlock_ = kNoBlock; }
#else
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
  // The first CR, LF or Ctrl-Z from begin_ on, or end_.
  std::size_t FindStop() {
    const std::size_t cr = NextOf(kCr, crAfter_);
    const std::size_t lf = NextOf(kLf, lfAfter_);
    const std::size_t ctrlZ = NextOf(kCtrlZ, ctrlZAfter_);
    const std::size_t stop = cr < lf ? cr : lf;
    return ctrlZ < stop ? ctrlZ : stop;
  }

  void Refilled() { crAfter_ = lfAfter_ = ctrlZAfter_ = 0; }
#endif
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
#ifdef FERROVANE_LINE_ENDS_SSE2
  static constexpr std::size_t kNoBlock = static_cast<std::size_t>(-1);
  std::size_t stopsBlock_ = kNoBlock;  // where the 64 bytes of stops_ start
  std::uint64_t stops_ = 0;
#else
  std::size_t crAfter_ = 0;
  std::size_t lfAfter_ = 0;
  std::size_t ctrlZAfter_ = 0;
#endif
};

}  // namespace ferrovane
