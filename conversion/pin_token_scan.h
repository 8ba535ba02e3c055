#pragma once

// Finding the pin tokens of a pin line, twice: the plain scan states the
// rule byte by byte, and the SSE2 scan finds the same tokens from masks of
// sixteen bytes at a time. A pin line is most of a netlist, and the plain
// scan mispredicts the end of every token and of every designator; the mask
// scan's branches turn once for each 64 bytes of a line and once at its
// end. The fuzzer checks the two against each other, and
// bench/measure-kernels weighs them.
// FERROVANE_PLAIN_KERNELS, or FERROVANE_PLAIN_PIN_SCAN alone, builds the
// plain scan only.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__) && !defined(FERROVANE_PLAIN_KERNELS) && !defined(FERROVANE_PLAIN_PIN_SCAN)
#include <emmintrin.h>
#define FERROVANE_PIN_SCAN_SSE2 1
#endif

namespace ferrovane::pin_token_scan {

// Spaces and tabs separate the tokens. Most bytes are above the ".", and
// are told by one compare.
inline bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t');
}
inline bool IsBlankOrDot(char c) {
  return static_cast<unsigned char>(c) <= '.' && (c == ' ' || c == '\t' || c == '.');
}

// The pin tokens of a pin line, in order: runs of spaces and tabs separate
// them, and blanks before the first are passed over; but a token is taken
// only when it starts before the line's last character, so a lone final
// character (and a line of one character) is never a pin. `take` gets each
// token and where its first "." is, npos for none.
template <class Take>
void Plain(std::string_view line, Take take) {
  const char* at = line.data();
  const char* const end = at + line.size();
  while (at != end && IsBlank(*at)) ++at;
  // Where the line's last run of other characters starts. A token that
  // starts before it ends at a blank before it, so its bytes are read with
  // no test for the end of the line; and it starts before the last
  // character.
  const char* tail = end;
  while (tail != at && !IsBlank(tail[-1])) --tail;
  while (at < tail) {
    const char* const token = at;
    while (!IsBlankOrDot(*at)) ++at;
    std::size_t dot = std::string_view::npos;
    if (*at == '.') {
      dot = static_cast<std::size_t>(at - token);
      do ++at;
      while (!IsBlank(*at));
    }
    take(std::string_view(token, static_cast<std::size_t>(at - token)), dot);
    while (at != end && IsBlank(*at)) ++at;
  }
  if (end - at < 2) return;
  const char* const token = at;
  while (at != end && !IsBlankOrDot(*at)) ++at;
  std::size_t dot = std::string_view::npos;
  if (at != end) dot = static_cast<std::size_t>(at - token);
  take(std::string_view(token, static_cast<std::size_t>(end - token)), dot);
}

#ifdef FERROVANE_PIN_SCAN_SSE2

// Lines up to this long are scanned by masks; longer ones plainly. The
// tools write pin lines of 80 characters at most.
inline constexpr std::size_t kMaskedLine = 256;

namespace detail {

inline constexpr std::size_t kWords = kMaskedLine / 64 + 1;  // a word for the end mark

// One bit a byte, the first byte in bit 0: which of the 16 at `bytes` are
// blanks, and which are dots.
inline void Classify(__m128i bytes, std::uint32_t& blanks, std::uint32_t& dots) {
  const __m128i blank = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')),
                                     _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')));
  blanks = static_cast<std::uint32_t>(_mm_movemask_epi8(blank));
  dots = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.'))));
}

// The first set bit at `from` or after; the masks end in a set bit.
inline std::size_t NextSet(const std::uint64_t* mask, std::size_t from) {
  std::size_t word = from / 64;
  std::uint64_t bits = mask[word] & (~std::uint64_t{0} << (from % 64));
  while (bits == 0) bits = mask[++word];
  return word * 64 + static_cast<std::size_t>(__builtin_ctzll(bits));
}

}  // namespace detail

// The same tokens as Plain, found from masks: where tokens start and end
// and where the dots are, one bit a byte, with the bytes past the line
// counted as blanks. `kReadablePast` is how many bytes past the line can be
// read, as a TextReader gives them; with fewer than 16 the last few bytes
// are copied first.
template <std::size_t kReadablePast = 0, class Take>
void Sse2(std::string_view line, Take take) {
  using namespace detail;
  const std::size_t size = line.size();
  if (size > kMaskedLine) return Plain(line, take);
  const char* const data = line.data();
  // The words the line takes, and one for the end mark when it fills them.
  const std::size_t words = size / 64 + 1;
  std::uint64_t blanks[kWords + 1];
  std::uint64_t dots[kWords];
  for (std::size_t word = 0; word < words; ++word) {
    blanks[word] = ~std::uint64_t{0};
    dots[word] = 0;
  }
  blanks[words] = ~std::uint64_t{0};
  const auto mark = [&](std::size_t at, __m128i bytes) {
    std::uint32_t blank, dot;
    Classify(bytes, blank, dot);
    const unsigned shift = at % 64;
    blanks[at / 64] &= ~(std::uint64_t{0xFFFF} << shift) | std::uint64_t{blank} << shift;
    dots[at / 64] |= std::uint64_t{dot} << shift;
  };
  std::size_t at = 0;
  for (; at + 16 <= size; at += 16)
    mark(at, _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at)));
  if (at < size) {
    __m128i last;
    if constexpr (kReadablePast >= 16) {
      last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
    } else {
      // The last few bytes, copied where sixteen can be read.
      char rest[16] = {};
      std::memcpy(rest, data + at, size - at);
      last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rest));
    }
    // What lies past the line counts as blanks.
    const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i past = _mm_cmpgt_epi8(index, _mm_set1_epi8(static_cast<char>(size - at - 1)));
    mark(at, _mm_or_si128(_mm_and_si128(past, _mm_set1_epi8(' ')), _mm_andnot_si128(past, last)));
  }
  // A dot past the line ends every search for one.
  dots[size / 64] |= std::uint64_t{1} << (size % 64);

  // A token starts at a byte that is no blank after a blank (or at the
  // line's start) and ends before a blank, the bytes past the line ending
  // the last. Where they are is taken from the masks first, each a chain of
  // its own, so that one token's search does not wait for the one before.
  std::uint16_t begins[kMaskedLine / 2 + 1];
  std::uint16_t lasts[kMaskedLine / 2 + 1];
  std::size_t tokens = 0;
  std::size_t ended = 0;
  for (std::size_t word = 0; word < words; ++word) {
    const std::uint64_t before = word == 0 ? 1 : blanks[word - 1] >> 63;
    const std::uint64_t after = blanks[word + 1] & 1;
    const auto base = static_cast<std::uint16_t>(word * 64);
    for (std::uint64_t bits = ~blanks[word] & (blanks[word] << 1 | before); bits != 0;
         bits &= bits - 1)
      begins[tokens++] = static_cast<std::uint16_t>(base + __builtin_ctzll(bits));
    for (std::uint64_t bits = ~blanks[word] & (blanks[word] >> 1 | after << 63); bits != 0;
         bits &= bits - 1)
      lasts[ended++] = static_cast<std::uint16_t>(base + __builtin_ctzll(bits));
  }
  // The line's last character alone is never a pin.
  if (tokens != 0 && begins[tokens - 1] + std::size_t{1} == size) --tokens;
  for (std::size_t token = 0; token < tokens; ++token) {
    const std::size_t begin = begins[token];
    const std::size_t last = lasts[token];
    const std::size_t dot = NextSet(dots, begin);
    take(std::string_view(data + begin, last + 1 - begin),
         dot <= last ? dot - begin : std::string_view::npos);
  }
}

#endif

// The scan the conversion uses, for a line with `kReadablePast` bytes after
// it that can be read.
template <std::size_t kReadablePast = 0, class Take>
void Scan(std::string_view line, Take take) {
#ifdef FERROVANE_PIN_SCAN_SSE2
  Sse2<kReadablePast>(line, take);
#else
  Plain(line, take);
#endif
}

}  // namespace ferrovane::pin_token_scan
