// The pin writer: the converter's inner loop, which writes every pin of the
// source. It works sixteen bytes at a time where SSE2 is there; the plain
// loop it is checked against is tests/reference/reference_pins.h. When the
// source is checked, the same pass tells the designator register the
// component of every pin, so that the check costs a lookup per pin and no
// second reading of the line.
#include "conversion/pin_lines.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "conversion/designator_register.h"
#include "conversion/netlist_line.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ferrovane::netlist_line {

namespace {

// What each byte becomes in a pin line: "." turns into "-" and a blank into
// the CR of a line break; everything else stays.
constexpr std::array<char, 256> PinByteTable() {
  std::array<char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<char>(c);
  table['.'] = '-';
  table[' '] = 13;
  table['\t'] = 13;
  return table;
}

constexpr std::array<char, 256> kPinByte = PinByteTable();

// Where the writer is between two stretches of the pins: whether the last
// byte was a blank, whether the token being written holds a ".", and how
// many finished tokens held none.
struct PinScan {
  bool blank = false;
  bool dot = false;
  std::size_t undotted = 0;
};

// No designators wanted: the writer alone.
struct NoDesignators {
  static constexpr bool kWanted = false;
};

// Tells the register the designator of every dotted pin token, with the
// token; the writer finds where each token starts, where its first "."
// is, and where it ends.
class RegisterDesignators {
 public:
  static constexpr bool kWanted = true;
  RegisterDesignators(DesignatorRegister& designators, std::size_t line, std::string_view pins)
      : designators_(designators), line_(line), pins_(pins) {}

  void Token(const char* token, const char* dot, const char* end) {
    const std::string_view designator(token, static_cast<std::size_t>(dot - token));
    designators_.Use(designator, WordOf(designator), {token, static_cast<std::size_t>(end - token)},
                     line_);
  }

 private:
  // Eight bytes from the designator, or the last eight of the pins shifted
  // down when fewer are left; a line shorter than that goes byte by byte.
  std::uint64_t WordOf(std::string_view designator) const {
    const std::size_t length = designator.size();
    if (length - 1 >= DesignatorRegister::kShortLength) return 0;
    const char* const end = pins_.data() + pins_.size();
    const auto left = static_cast<std::size_t>(end - designator.data());
    std::uint64_t bytes;
    if (left >= 8) {
      bytes = LoadEight(designator.data());
    } else if (pins_.size() >= 8) {
      bytes = LoadEight(end - 8) >> (8 * (8 - left));
    } else {
      return DesignatorRegister::WordOf(designator);
    }
    return DesignatorRegister::ShortWord(bytes & ((std::uint64_t{1} << (8 * length)) - 1), length);
  }

  DesignatorRegister& designators_;
  std::size_t line_;
  std::string_view pins_;
};

// Where the token being written began and where its first "." is (null for
// none yet), for the designators.
struct TokenScan {
  const char* begin;
  const char* dot = nullptr;
};

char* WritePinBytes(const unsigned char* in, const unsigned char* end, char* out, PinScan& scan) {
  // Branch-free: every byte writes its image and an LF; the first blank of
  // a run keeps both (CR LF), a further blank lets the next byte overwrite
  // them, and any other byte lets the next one overwrite the LF.
  int blank = scan.blank, dot = scan.dot;
  std::size_t undotted = scan.undotted;
  for (; in != end; ++in) {
    const int isBlank = (*in == ' ') | (*in == '\t');
    undotted += static_cast<std::size_t>(isBlank & ~blank & ~dot & 1);
    dot = (dot | (*in == '.')) & ~isBlank & 1;
    out[0] = kPinByte[*in];
    out[1] = 10;
    out += 1 + isBlank - 2 * (isBlank & blank);
    blank = isBlank;
  }
  scan = {blank != 0, dot != 0, undotted};
  return out;
}

#ifdef __SSE2__
// One chunk of up to sixteen bytes, of which `size` count, read from `in`:
// turn the dots into dashes in a register, store the chunk, then, for each
// blank in it, either write CR LF over the first blank of a run and the rest
// of the chunk once more one place further on, or write the rest of the
// chunk over a further blank of the run.
template <class Designators>
inline void WritePinChunk(__m128i bytes, int size, const char* in, char*& out, PinScan& scan,
                          TokenScan& token, Designators& designators) {
  const __m128i dots = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('.'));
  const unsigned valid = size == 16 ? 0xFFFFu : (1u << size) - 1;
  const unsigned blanks =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
          _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'))))) &
      valid;
  const unsigned dotBits = static_cast<unsigned>(_mm_movemask_epi8(dots)) & valid;
  bytes = _mm_xor_si128(bytes, _mm_and_si128(dots, _mm_set1_epi8('.' ^ '-')));
  alignas(16) char chunk[32];
  _mm_store_si128(reinterpret_cast<__m128i*>(chunk), bytes);
  _mm_store_si128(reinterpret_cast<__m128i*>(chunk + 16), _mm_setzero_si128());
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
  const unsigned further = blanks & ((blanks << 1) | (scan.blank ? 1u : 0u));
  unsigned passed = 0;  // the bits up to the last blank handled
  for (unsigned rest = blanks; rest != 0; rest &= rest - 1) {
    const int at = __builtin_ctz(rest);
    const unsigned bit = 1u << at;
    const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk + at + 1));
    if (further & bit) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), after);
      --out;
    } else {
      const unsigned tokenDots = dotBits & (bit - 1) & ~passed;
      if (!scan.dot && tokenDots == 0) ++scan.undotted;
      if constexpr (Designators::kWanted) {
        if (token.dot == nullptr && tokenDots != 0) token.dot = in + __builtin_ctz(tokenDots);
        if (token.dot != nullptr) designators.Token(token.begin, token.dot, in + at);
        token.dot = nullptr;
      }
      scan.dot = false;
      out[at] = 13;
      out[at + 1] = 10;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at + 2), after);
      ++out;
    }
    if constexpr (Designators::kWanted) token.begin = in + at + 1;
    passed = (bit << 1) - 1;
  }
  const unsigned openDots = dotBits & ~passed;  // those of a token going on
  if constexpr (Designators::kWanted) {
    if (token.dot == nullptr && openDots != 0) token.dot = in + __builtin_ctz(openDots);
  }
  scan.dot = scan.dot || openDots != 0;
  scan.blank = (blanks >> (size - 1)) & 1u;
  out += size;
}

// The whole pins in chunks; the last few bytes are copied into a chunk of
// their own, since reading past the line is not allowed.
template <class Designators>
const unsigned char* WritePinChunks(const unsigned char* in, const unsigned char* end, char*& out,
                                    PinScan& scan, TokenScan& token, Designators& designators) {
  for (; end - in >= 16; in += 16)
    WritePinChunk(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), 16,
                  reinterpret_cast<const char*>(in), out, scan, token, designators);
  if (in != end) {
    alignas(16) unsigned char last[16] = {};
    const auto size = static_cast<int>(end - in);
    std::memcpy(last, in, static_cast<std::size_t>(size));
    WritePinChunk(_mm_load_si128(reinterpret_cast<const __m128i*>(last)), size,
                  reinterpret_cast<const char*>(in), out, scan, token, designators);
  }
  return end;
}
#else
// Without SSE2 the designators are found in a pass of their own, token by
// token.
template <class Designators>
void FindDesignators(std::string_view pins, Designators& designators) {
  const char* at = pins.data();
  const char* const end = at + pins.size();
  while (at != end) {
    const char* const token = at;
    const char* dot = nullptr;
    for (; at != end && !IsBlank(*at); ++at)
      if (*at == '.' && dot == nullptr) dot = at;
    if (dot != nullptr) designators.Token(token, dot, at);
    while (at != end && IsBlank(*at)) ++at;
  }
}
#endif

template <class Designators>
PinLines WritePins(std::string_view pins, char* out, Designators& designators) {
  const auto* in = reinterpret_cast<const unsigned char*>(pins.data());
  const auto* end = in + pins.size();
  PinScan scan;
  TokenScan token{pins.data()};
#ifdef __SSE2__
  in = WritePinChunks(in, end, out, scan, token, designators);
  // The pins end with a token, never with a blank.
  if constexpr (Designators::kWanted) {
    if (token.dot != nullptr) designators.Token(token.begin, token.dot, pins.data() + pins.size());
  }
#else
  if constexpr (Designators::kWanted) FindDesignators(pins, designators);
#endif
  out = WritePinBytes(in, end, out, scan);
  if (!scan.dot) ++scan.undotted;
  out[0] = 13;
  out[1] = 10;
  return {out + 2, scan.undotted};
}

}  // namespace

PinLines WritePinLines(std::string_view pins, char* out) {
  NoDesignators none;
  return WritePins(pins, out, none);
}

PinLines WritePinLines(std::string_view pins, char* out, DesignatorRegister& designators,
                       std::size_t line) {
  RegisterDesignators registering(designators, line, pins);
  return WritePins(pins, out, registering);
}

}  // namespace ferrovane::netlist_line
