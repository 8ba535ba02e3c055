#pragma once

// Finding the pin tokens of a pin line, twice: the plain scan states the
// rule byte by byte, and the SSE2 scan finds each token from one load of
// the 16 bytes it starts at: where the first blank and the first dot lie
// among them, and where the next token starts. A pin line is most of a
// netlist, and nearly every token is shorter than 16 bytes: the plain scan
// takes a branch for every byte, the SSE2 scan a few for every token. The
// fuzzer checks the two against each other, and bench/measure-kernels
// weighs them.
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

namespace detail {

// Lines up to this long are copied where bytes past them can be read, when
// they have none; longer ones are scanned plainly. The tools write pin
// lines of 80 characters at most.
inline constexpr std::size_t kCopiedLine = 256;

// One bit a byte, the first byte in bit 0: which of the 16 are blanks, and
// which are dots.
inline unsigned Blanks(__m128i bytes) {
  const __m128i blank = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')),
                                     _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')));
  return static_cast<unsigned>(_mm_movemask_epi8(blank));
}
inline unsigned Dots(__m128i bytes) {
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.'))));
}

inline const char* SkipBlanks(const char* at, const char* end) {
  while (at < end && IsBlank(*at)) ++at;
  return at;
}

// A token of 16 bytes or more at `at`, where the line has 16 bytes: its
// size and its dot, found plainly. It takes nothing of the caller's, so that
// what the caller keeps for each token stays in registers.
struct LongToken {
  std::size_t size;
  std::size_t dot;
};
inline LongToken FindLongToken(const char* at, const char* end) {
  const char* stop = at + 16;
  while (stop != end && !IsBlank(*stop)) ++stop;
  const std::size_t size = static_cast<std::size_t>(stop - at);
  const void* const dot = std::memchr(at, '.', size);
  return {size, dot ? static_cast<std::size_t>(static_cast<const char*>(dot) - at)
                    : std::string_view::npos};
}

}  // namespace detail

// The same tokens as Plain. At each token the 16 bytes from its start are
// loaded once: the first blank among them ends it (bytes past the line
// count as blanks), the first dot before that is its dot, and the first
// byte after it that is no blank starts the next. `kReadablePast` is how
// many bytes past the line can be read, as a TextReader gives them; with
// fewer than 15 the line is copied first, or scanned plainly when long.
template <std::size_t kReadablePast = 0, class Take>
FERROVANE_SCAN_INLINE void Sse2(std::string_view line, Take take) {
  using namespace detail;
  const std::size_t size = line.size();
  if constexpr (kReadablePast < 15) {
    if (size > kCopiedLine) return Plain(line, take);
    // Scanned where 16 bytes past it can be read, and told as views into
    // the line itself.
    char padded[kCopiedLine + 16] = {};
    // An empty view may have no data at all, which memcpy may not be given.
    if (size != 0) std::memcpy(padded, line.data(), size);
    const char* const data = line.data();
    Sse2<16>(std::string_view(padded, size), [&](std::string_view token, std::size_t dot) {
      take(std::string_view(data + (token.data() - padded), token.size()), dot);
    });
  } else {
    const char* at = line.data();
    const char* const end = at + size;
    // A token that starts at the line's last character is never a pin.
    while (end - at >= 2) {
      // Blanks before the first token, or more than fill the 16 bytes
      // after one: rare, and passed over plainly.
      if (IsBlank(*at)) {
        at = SkipBlanks(at, end);
        continue;
      }
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      const std::size_t rest = static_cast<std::size_t>(end - at);
      // The bits from 16 up stop the search for a blank at the 16 bytes
      // loaded, or at the end of the line. No branch turns on where the
      // token or the line ends: they are every line's to mispredict.
      const unsigned blanks = Blanks(bytes) | ~0u << (rest < 16 ? rest : 16);
      const unsigned tokenSize = static_cast<unsigned>(__builtin_ctz(blanks));
      if (tokenSize == 16) {
        const LongToken token = FindLongToken(at, end);
        take(std::string_view(at, token.size), token.dot);
        at += token.size;
        continue;
      }
      const unsigned dot = static_cast<unsigned>(__builtin_ctz(Dots(bytes) | 1u << 16));
      take(std::string_view(at, tokenSize), dot < tokenSize ? dot : std::string_view::npos);
      // On to the next byte that is no blank, or past the 16 bytes.
      const unsigned next = ~blanks & (~0u << tokenSize);
      at += __builtin_ctz(next | 1u << 16);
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
