/*
 * Takes netlist lines apart into views of the line itself, copying nothing, so each result lasts
 * only as long as the line's bytes. KindOfStarred tells the markers, SplitPartLine and NetName
 * find the words of part and net lines, and a missing word comes back empty.
 */
#include "conversion/pads_line.h"

namespace ferrovane::pads_line {

namespace {

// By pointers, with no bounds checked again: every net's name is taken so.
std::string_view WordFrom(std::string_view line, std::size_t from) {
  // `from` must not be past the line's end, or the loop would miss `end` and run on.
  const char* const end = line.data() + line.size();
  const char* begin = line.data() + from;
  while (begin != end && IsBlank(*begin)) ++begin;
  const char* stop = begin;
  while (stop != end && !IsBlank(*stop)) ++stop;
  return {begin, static_cast<std::size_t>(stop - begin)};
}

}  // namespace

LineKind KindOfStarred(std::string_view line) {
  // First "*SIGNAL*", which starts every net.
  if (line.starts_with(kSignalMarker) &&
      (line.size() == kSignalMarker.size() || IsBlank(line[kSignalMarker.size()])))
    return LineKind::Signal;
  const std::string_view word = FirstWord(line);
  if (word == kSignalMarker) return LineKind::Signal;
  if (word == kPartMarker) return LineKind::PartMarker;
  if (word == kNetMarker) return LineKind::NetMarker;
  if (word == kConnectionMarker) return LineKind::Connection;
  if (word == kEndMarker) return LineKind::EndMarker;
  if (word == kRemarkMarker) return LineKind::Remark;
  // "*PCB*", "*MISC*", a title such as "*board.net2*", a misspelt marker.
  if (word.size() >= 3 && word.back() == '*') return LineKind::OtherMarker;
  // Stars without a closed word, such as "*" or "**" or "*5V", are content.
  return LineKind::Content;
}

PartWords SplitPartLine(std::string_view line) {
  const std::size_t begin = SkipBlanks(line, 0);
  const std::size_t end = SkipWord(line, begin);
  // The search starts after the designator, so an "@" within that is no decal. "R9 20k
  // 1%@RC0805_1" gives R9, 20k and RC0805_1; "U1 74HC00@DIP14" keeps the whole 74HC00@DIP14 as
  // part type, with DIP14 as decal.
  const std::size_t at = line.find('@', end);
  std::string_view decal;
  if (at != std::string_view::npos) {
    decal = line.substr(at + 1);
    while (!decal.empty() && IsBlank(decal.back())) decal.remove_suffix(1);
  }
  return {line.substr(begin, end - begin), WordFrom(line, end), decal};
}

PartTypeParts SplitPartType(std::string_view partType) {
  const std::size_t at = partType.find('@');
  if (at == std::string_view::npos) return {partType, {}};
  return {partType.substr(0, at), partType.substr(at + 1)};
}

std::string_view NetName(std::string_view line) {
  // A line no longer than the marker has no name, and this keeps WordFrom's start within the line.
  if (line.size() <= kSignalMarker.size()) return {};
  return WordFrom(line, kSignalMarker.size());
}

}  // namespace ferrovane::pads_line
