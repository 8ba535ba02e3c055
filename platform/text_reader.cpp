#include "platform/text_reader.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ferrovane {

namespace {

constexpr char kCr = 13;
constexpr char kLf = 10;
constexpr char kCtrlZ = 26;

bool IsStop(char c) { return c == kCr || c == kLf || c == kCtrlZ; }

// The first CR, LF or Ctrl-Z in [from, end), or end.
std::size_t FindStop(const char* data, std::size_t from, std::size_t end) {
#ifdef __SSE2__
  const __m128i cr = _mm_set1_epi8(kCr);
  const __m128i lf = _mm_set1_epi8(kLf);
  const __m128i ctrlZ = _mm_set1_epi8(kCtrlZ);
  for (; end - from >= 16; from += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
    const __m128i stops =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)),
                     _mm_cmpeq_epi8(bytes, ctrlZ));
    const int mask = _mm_movemask_epi8(stops);
    if (mask != 0)
      return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  }
#endif
  while (from < end && !IsStop(data[from])) ++from;
  return from;
}

}  // namespace

TextReader::TextReader(ByteSource& bytes, std::size_t bufferSize)
    : bytes_(bytes), capacity_(bufferSize < 1 ? 1 : bufferSize), buffer_(new char[capacity_]) {}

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
