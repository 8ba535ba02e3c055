// The pin writer: the converter's inner loop, which writes every pin of the
// source. It works sixteen bytes at a time where SSE2 is there; the plain
// loop it is checked against is tests/reference/reference_pins.h.
#include "conversion/pin_lines.h"

#include <array>
#include <cstring>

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
// One chunk of up to sixteen bytes, of which `size` count: turn the dots
// into dashes in a register, store the chunk, then, for each blank in it,
// either write CR LF over the first blank of a run and the rest of the chunk
// once more one place further on, or write the rest of the chunk over a
// further blank of the run.
inline void WritePinChunk(__m128i bytes, int size, char*& out, PinScan& scan) {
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
      if (!scan.dot && (dotBits & (bit - 1) & ~passed) == 0) ++scan.undotted;
      scan.dot = false;
      out[at] = 13;
      out[at + 1] = 10;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at + 2), after);
      ++out;
    }
    passed = (bit << 1) - 1;
  }
  scan.dot = scan.dot || (dotBits & ~passed) != 0;
  scan.blank = (blanks >> (size - 1)) & 1u;
  out += size;
}

// The whole pins in chunks; the last few bytes are copied into a chunk of
// their own, since reading past the line is not allowed.
const unsigned char* WritePinChunks(const unsigned char* in, const unsigned char* end, char*& out,
                                    PinScan& scan) {
  for (; end - in >= 16; in += 16)
    WritePinChunk(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), 16, out, scan);
  if (in != end) {
    alignas(16) unsigned char last[16] = {};
    const auto size = static_cast<int>(end - in);
    std::memcpy(last, in, static_cast<std::size_t>(size));
    WritePinChunk(_mm_load_si128(reinterpret_cast<const __m128i*>(last)), size, out, scan);
  }
  return end;
}
#endif

}  // namespace

PinLines WritePinLines(std::string_view pins, char* out) {
  const auto* in = reinterpret_cast<const unsigned char*>(pins.data());
  const auto* end = in + pins.size();
  PinScan scan;
#ifdef __SSE2__
  in = WritePinChunks(in, end, out, scan);
#endif
  out = WritePinBytes(in, end, out, scan);
  // The pins end with a token, never with a blank.
  if (!scan.dot) ++scan.undotted;
  out[0] = 13;
  out[1] = 10;
  return {out + 2, scan.undotted};
}

}  // namespace ferrovane::netlist_line
