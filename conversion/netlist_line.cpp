#include "conversion/netlist_line.h"

#include <algorithm>

namespace ferrovane::netlist_line {

namespace {

std::string_view WordFrom(std::string_view line, std::size_t from) {
  const std::size_t begin = SkipBlanks(line, from);
  return line.substr(begin, SkipWord(line, begin) - begin);
}

// The bytes of `word` that are blanks: the lowest bit set marks the first
// one; bits above it may be set falsely.
std::uint64_t Blanks(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHigh = kOnes << 7;
  const std::uint64_t spaces = word ^ (kOnes * ' ');
  const std::uint64_t tabs = word ^ (kOnes * '\t');
  return (((spaces - kOnes) & ~spaces) | ((tabs - kOnes) & ~tabs)) & kHigh;
}

}  // namespace

LineKind KindOfStarLine(std::string_view line) {
  const std::string_view word = FirstWord(line);
  if (word == kSignalMarker) return LineKind::Signal;
  if (word == kPartMarker) return LineKind::PartMarker;
  if (word == kNetMarker) return LineKind::NetMarker;
  if (word == kConnectionMarker) return LineKind::Connection;
  if (word == kEndMarker) return LineKind::EndMarker;
  if (word == kRemarkMarker) return LineKind::Remark;
  // "*PCB*", "*MISC*", a title such as "*board.net2*", a misspelt marker.
  if (word.size() >= 3 && word.back() == '*') return LineKind::Section;
  return LineKind::Content;
}

std::string_view Designator(std::string_view line) { return line.substr(0, SkipWord(line, 0)); }

std::string_view PartType(std::string_view line) { return WordFrom(line, SkipWord(line, 0)); }

PartTypeParts SplitPartType(std::string_view partType) {
  const std::size_t at = partType.find('@');
  if (at == std::string_view::npos) return {partType, {}};
  return {partType.substr(0, at), partType.substr(at + 1)};
}

std::string_view NetName(std::string_view line) {
  // Every net comes here, so the name's end is looked for eight bytes at a
  // time; the last bytes of the line are read as the top of its last eight.
  if (line.size() <= kSignalMarker.size()) return {};
  const char* at = line.data() + kSignalMarker.size();
  const char* const end = line.data() + line.size();
  while (at != end && IsBlank(*at)) ++at;
  const char* const name = at;
  for (; end - at >= 8; at += 8) {
    if (const std::uint64_t blanks = Blanks(LoadEight(at)))
      return {name, static_cast<std::size_t>(at - name) + std::countr_zero(blanks) / 8};
  }
  if (at != end) {
    const auto left = static_cast<std::size_t>(end - at);
    const std::uint64_t blanks = Blanks(LoadEight(end - 8) >> (8 * (8 - left)));
    at += blanks == 0 ? left : std::min<std::size_t>(left, std::countr_zero(blanks) / 8);
  }
  return {name, static_cast<std::size_t>(at - name)};
}

std::string FootprintName(std::string_view text) {
  std::string name(text.substr(0, text.find(' ')));
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

std::string_view WrittenPins(std::string_view line) {
  const std::size_t begin = SkipBlanks(line, 0);
  std::size_t end = line.size();
  while (end > begin && IsBlank(line[end - 1])) --end;
  // The last token starts at the last character when it is one character
  // long and ends the line: it is not taken, nor the blanks before it.
  if (end == line.size() && end > begin && (end - 1 == begin || IsBlank(line[end - 2]))) {
    --end;
    while (end > begin && IsBlank(line[end - 1])) --end;
  }
  return line.substr(begin, end - begin);
}

}  // namespace ferrovane::netlist_line
