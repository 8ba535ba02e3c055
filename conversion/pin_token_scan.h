#pragma once

// Finding the pin tokens of a pin line, twice: the plain scan states the
// rule byte by byte, and the SSE2 scan finds the same tokens from masks of
// 64 bytes at a time. A pin line is most of a netlist, and the plain scan
// mispredicts the end of every token and of every designator; the mask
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

// A scan is built into its caller, whatever its size: what the caller does
// with each token (the writer's place in its buffer) then stays in
// registers, where a scan of its own would keep it in memory, stored and
// loaded again for every token.
#if defined(__GNUC__)
#define FERROVANE_SCAN_INLINE [[gnu::always_inline]] inline
#else
#define FERROVANE_SCAN_INLINE inline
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
FERROVANE_SCAN_INLINE void Plain(std::string_view line, Take take) {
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

inline __m128i Load16(const char* bytes) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

// One bit a byte, the first byte in bit 0: which of the 16 are blanks, and
// which are dots.
inline std::uint64_t Blanks(__m128i bytes) {
  const __m128i blank = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')),
                                     _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')));
  return static_cast<std::uint32_t>(_mm_movemask_epi8(blank));
}
inline std::uint64_t Dots(__m128i bytes) {
  return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.'))));
}

// The first set bit at `from` or after; the masks end in a set bit.
inline std::size_t NextSet(const std::uint64_t* mask, std::size_t from) {
  std::size_t word = from / 64;
  std::uint64_t bits = mask[word] & (~std::uint64_t{0} << (from % 64));
  while (bits == 0) bits = mask[++word];
  return word * 64 + static_cast<std::size_t>(__builtin_ctzll(bits));
}

}  // namespace detail

// The same tokens as Plain, found from two masks of the line, one bit a
// byte: its blanks, with the bytes past it counted as blanks, and its dots.
// A token starts at a byte that is no blank after one that is, ends at the
// next blank, and has its dot at the next dot if that comes first. One loop
// over the tokens, whose end is the one branch a line mispredicts.
// `kReadablePast` is how many bytes past the line can be read, as a
// TextReader gives them: each 64 bytes of the line are read whole, with no
// branch on where the line ends in them, so with fewer than 64 the line is
// copied first.
template <std::size_t kReadablePast = 0, class Take>
FERROVANE_SCAN_INLINE void Sse2(std::string_view line, Take take) {
  using namespace detail;
  const std::size_t size = line.size();
  if (size > kMaskedLine) return Plain(line, take);
  if constexpr (kReadablePast < 64) {
    // Scanned where 64 bytes past it can be read, and told as views into
    // the line itself.
    char padded[kMaskedLine + 64] = {};
    // An empty view may have no data at all, which memcpy may not be given.
    if (size != 0) std::memcpy(padded, line.data(), size);
    const char* const data = line.data();
    Sse2<64>(std::string_view(padded, size), [&](std::string_view token, std::size_t dot) {
      take(std::string_view(data + (token.data() - padded), token.size()), dot);
    });
    return;
  } else {
    const char* const data = line.data();
    // The words the line takes, and one for the end marks when it fills them.
    const std::size_t words = size / 64 + 1;
    std::uint64_t blanks[kWords + 1];
    std::uint64_t dots[kWords + 1];
    for (std::size_t word = 0; word < words; ++word) {
      const char* const block = data + 64 * word;
      const __m128i bytes[4] = {Load16(block), Load16(block + 16), Load16(block + 32),
                                Load16(block + 48)};
      blanks[word] = Blanks(bytes[0]) | Blanks(bytes[1]) << 16 | Blanks(bytes[2]) << 32 |
                     Blanks(bytes[3]) << 48;
      dots[word] =
          Dots(bytes[0]) | Dots(bytes[1]) << 16 | Dots(bytes[2]) << 32 | Dots(bytes[3]) << 48;
    }
    // What lies past the line counts as blanks; a dot there comes after the
    // end of any token, and the end marks stop the searches.
    blanks[size / 64] |= ~std::uint64_t{0} << (size % 64);
    blanks[words] = ~std::uint64_t{0};
    dots[words] = ~std::uint64_t{0};
    // A token starts at a byte that is no blank after a blank or at the
    // line's start; one that starts at the line's last character is never
    // a pin.
    std::uint64_t before = 1;
    for (std::size_t word = 0; word < words; ++word) {
      std::uint64_t starts = ~blanks[word] & (blanks[word] << 1 | before);
      before = blanks[word] >> 63;
      if (word == (size - 1) / 64) starts &= ~(std::uint64_t{1} << (size - 1) % 64);
      for (; starts != 0; starts &= starts - 1) {
        const std::size_t begin = word * 64 + static_cast<std::size_t>(__builtin_ctzll(starts));
        const std::size_t end = NextSet(blanks, begin);
        const std::size_t dot = NextSet(dots, begin);
        take(std::string_view(data + begin, end - begin),
             dot < end ? dot - begin : std::string_view::npos);
      }
    }
  }
}

#endif

// The scan the conversion uses, for a line with `kReadablePast` bytes after
// it that can be read.
template <std::size_t kReadablePast = 0, class Take>
FERROVANE_SCAN_INLINE void Scan(std::string_view line, Take take) {
#ifdef FERROVANE_PIN_SCAN_SSE2
  Sse2<kReadablePast>(line, take);
#else
  Plain(line, take);
#endif
}

}  // namespace ferrovane::pin_token_scan
