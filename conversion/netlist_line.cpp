#include "conversion/netlist_line.h"

namespace ferrovane::netlist_line {

namespace {

std::string_view WordFrom(std::string_view line, std::size_t from) {
  const std::size_t begin = SkipBlanks(line, from);
  return line.substr(begin, SkipWord(line, begin) - begin);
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
