#pragma once

#include <cstring>
#include <memory>
#include <string_view>

#if defined(__SSE2__) && !defined(FERROVANE_PLAIN_KERNELS) && !defined(FERROVANE_PLAIN_SHORT_LINES)
#include <emmintrin.h>
#define FERROVANE_SHORT_LINES_SSE2 1
#endif

#include "platform/byte_stream.h"

namespace ferrovane {

// Writes lines ending in CR LF, buffered. Flush hands what is buffered to the
// sink; whoever owns the file calls it before closing, since a destructor
// cannot report a failure.
//
// Written behind, a buffer that is full goes to the sink on a thread of the
// writer's own while the next one is filled: the lines are made and the
// bytes copied to the file or pipe at the same time, each on a processor of
// its own. A failure of the sink is then raised where the next buffer is
// handed on, or by Flush, which returns once everything is written.
class TextWriter final {
 public:
  // Every line written ends in CR LF.
  static constexpr std::string_view kLineEnd = "\r\n";

  enum class Writing { InPlace, Behind };
  // Written behind, buffers of a MiB: each hand-over wakes the thread, which
  // costs more than a buffer of 64 KiB takes to write.
  static constexpr std::size_t kBehindBufferSize = std::size_t{1} << 20;
  explicit TextWriter(ByteSink& bytes, std::size_t bufferSize = 64 * 1024,
                      Writing writing = Writing::InPlace);
  ~TextWriter();
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  // The converter writes a line for every pin, so the common case stays
  // inline: copy into the buffer and add the line break.
  void WriteLine(std::string_view line) {
    if (capacity_ - used_ < line.size() + kLineEnd.size()) return WriteLineFlushing(line);
    char* out = buffer_.get() + used_;
    CopyShort(out, line.data(), line.size());
    std::memcpy(out + line.size(), kLineEnd.data(), kLineEnd.size());
    used_ += line.size() + kLineEnd.size();
  }
  // The same, with every byte `from` of the line written as `to`. A caller
  // that knows there is none before `start` says so, and the bytes before
  // it are not looked at.
  void WriteLine(std::string_view line, char from, char to, std::size_t start = 0) {
    if (capacity_ - used_ < line.size() + kLineEnd.size()) return WriteLineFlushing(line, from, to);
    char* const buffer = buffer_.get();
    used_ = static_cast<std::size_t>(PutCopy(buffer + used_, line, from, to, start) - buffer);
  }

  // WriteLine(line, from, to, start) for a line followed by enough
  // readable bytes to make 16, as a text reader's lines are (PutLine).
  void WriteShortLine(std::string_view line, char from, char to, std::size_t start) {
    if (capacity_ - used_ < line.size() + kRoomPastLine) return WriteLine(line, from, to, start);
    used_ = static_cast<std::size_t>(PutLine(buffer_.get() + used_, line, from, to, start) -
                                     buffer_.get());
  }

  // Lines written many at a time: Reserve answers where `size` bytes can go
  // in the buffer, flushing it first when it has less room (null when it is
  // smaller than that); the caller puts its lines there one after another,
  // keeping the place itself, and hands back where they end with Commit.
  char* Reserve(std::size_t size) {
    if (capacity_ - used_ < size) {
      HandOn();
      if (capacity_ < size) return nullptr;
    }
    return buffer_.get() + used_;
  }
  void Commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

  // A put line may take this many bytes past its line end.
  static constexpr std::size_t kRoomPastLine = 16;
  // Puts `line` and a line end at `out`, every `from` in it as `to` (there
  // is none before `start`), and answers where the next line goes. The line
  // is followed by enough readable bytes to make 16, as a text reader's
  // lines are, and `out` has room for the line, its end and kRoomPastLine.
  // A line of up to 16 bytes is copied as one block of 16, what lies past
  // it written over by what follows; pin lines of a netlist are such lines.
  // With FERROVANE_PLAIN_KERNELS, or FERROVANE_PLAIN_SHORT_LINES alone, it
  // copies as WriteLine does, its plain twin.
  static char* PutLine(char* out, std::string_view line, char from, char to, std::size_t start) {
#ifdef FERROVANE_SHORT_LINES_SSE2
    if (line.size() <= 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data()));
      const __m128i replaced = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(from));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                       _mm_or_si128(_mm_andnot_si128(replaced, bytes),
                                    _mm_and_si128(replaced, _mm_set1_epi8(to))));
      std::memcpy(out + line.size(), kLineEnd.data(), kLineEnd.size());
      return out + line.size() + kLineEnd.size();
    }
#endif
    return PutCopy(out, line, from, to, start);
  }

  void Flush();

 private:
  // Most lines are a bracket or a short name: two overlapping copies of a
  // fixed size cost less than a call of memcpy.
  static void CopyShort(char* out, const char* in, std::size_t size) {
    if (size >= 8 && size <= 16) {
      std::memcpy(out, in, 8);
      std::memcpy(out + size - 8, in + size - 8, 8);
    } else if (size >= 4 && size < 8) {
      std::memcpy(out, in, 4);
      std::memcpy(out + size - 4, in + size - 4, 4);
    } else if (size > 16) {
      std::memcpy(out, in, size);
    } else {
      for (std::size_t at = 0; at < size; ++at) out[at] = in[at];
    }
  }

  static void Replace(char* text, std::size_t size, char from, char to) {
    // Every byte stored, so that the loop has no branch to mispredict.
    for (std::size_t at = 0; at < size; ++at) text[at] = text[at] == from ? to : text[at];
  }

  // The line copied at `out`, every `from` after `start` as `to`, and its
  // line end; where the next line goes. No byte past the line is read.
  static char* PutCopy(char* out, std::string_view line, char from, char to, std::size_t start) {
    CopyShort(out, line.data(), line.size());
    if (start < line.size()) Replace(out + start, line.size() - start, from, to);
    std::memcpy(out + line.size(), kLineEnd.data(), kLineEnd.size());
    return out + line.size() + kLineEnd.size();
  }

  void WriteLineFlushing(std::string_view line);
  void WriteLineFlushing(std::string_view line, char from, char to);
  // What is buffered goes to the sink, or to the thread that writes behind.
  void HandOn();

  class Behind;

  ByteSink& bytes_;
  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  std::unique_ptr<Behind> behind_;  // when written behind
};

}  // namespace ferrovane
