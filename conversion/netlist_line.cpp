#include "conversion/netlist_line.h"

#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ferrovane::netlist_line {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t SkipBlanks(std::string_view line, std::size_t from) {
  while (from < line.size() && IsBlank(line[from])) ++from;
  return from;
}

std::size_t SkipWord(std::string_view line, std::size_t from) {
  while (from < line.size() && !IsBlank(line[from])) ++from;
  return from;
}

std::string_view WordFrom(std::string_view line, std::size_t from) {
  const std::size_t begin = SkipBlanks(line, from);
  return line.substr(begin, SkipWord(line, begin) - begin);
}

}  // namespace

bool IsSignalLine(std::string_view line) {
  return line.starts_with(kSignalMarker) &&
         (line.size() == kSignalMarker.size() || line[kSignalMarker.size()] == ' ');
}

std::string_view Designator(std::string_view line) { return line.substr(0, SkipWord(line, 0)); }

std::string_view PartType(std::string_view line) { return WordFrom(line, SkipWord(line, 0)); }

std::string_view NetName(std::string_view line) {
  return line.size() <= kSignalMarker.size() ? std::string_view{}
                                             : WordFrom(line, kSignalMarker.size());
}

std::string FootprintName(std::string_view text) {
  std::string name(text.substr(0, text.find(' ')));
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

std::size_t WrittenPinsLength(std::string_view line) {
  const std::size_t lastStart = line.size() - 1;
  std::size_t cut = line.size();
  // At most two tokens can start at or after the last character.
  for (int dropped = 0; dropped < 2 && cut > 0; ++dropped) {
    const std::size_t space = line.rfind(' ', cut - 1);
    if (space == std::string_view::npos || space + 1 < lastStart) break;
    cut = space;
  }
  return cut;
}

namespace {

// What each byte becomes in a pin line: "." turns into "-" and a space into
// the CR of a line break; everything else stays.
constexpr std::array<char, 256> PinByteTable() {
  std::array<char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<char>(c);
  table['.'] = '-';
  table[' '] = 13;
  return table;
}

constexpr std::array<char, 256> kPinByte = PinByteTable();

char* WritePinBytes(const unsigned char* in, const unsigned char* end, char* out) {
  // Branch-free: every byte writes its image and an LF, and a space keeps
  // both (CR LF) while any other byte lets the next one overwrite the LF.
  for (; in != end; ++in) {
    out[0] = kPinByte[*in];
    out[1] = 10;
    out += 1 + (*in == ' ');
  }
  return out;
}

#ifdef __SSE2__
// Sixteen bytes at a time: turn the dots into dashes in a register, store
// the chunk, then, for each space in it, write CR LF over the space and the
// rest of the chunk once more one place further on.
const unsigned char* WritePinChunks(const unsigned char* in, const unsigned char* end,
                                    char*& out) {
  const __m128i dot = _mm_set1_epi8('.');
  const __m128i space = _mm_set1_epi8(' ');
  const __m128i dotToDash = _mm_set1_epi8('.' ^ '-');
  alignas(16) char chunk[32] = {};
  for (; end - in >= 16; in += 16) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    bytes = _mm_xor_si128(bytes, _mm_and_si128(_mm_cmpeq_epi8(bytes, dot), dotToDash));
    _mm_store_si128(reinterpret_cast<__m128i*>(chunk), bytes);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    auto spaces = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, space)));
    while (spaces != 0) {
      const int at = __builtin_ctz(spaces);
      spaces &= spaces - 1;
      out[at] = 13;
      out[at + 1] = 10;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at + 2),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk + at + 1)));
      ++out;
    }
    out += 16;
  }
  return in;
}
#endif

}  // namespace

char* WritePinLines(std::string_view pins, char* out) {
  const auto* in = reinterpret_cast<const unsigned char*>(pins.data());
  const auto* end = in + pins.size();
#ifdef __SSE2__
  in = WritePinChunks(in, end, out);
#endif
  out = WritePinBytes(in, end, out);
  out[0] = 13;
  out[1] = 10;
  return out + 2;
}

}  // namespace ferrovane::netlist_line
