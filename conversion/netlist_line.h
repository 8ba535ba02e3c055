#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// How the converter takes a source line apart. Positions are byte offsets;
// all text is 8-bit and handled byte by byte.
namespace ferrovane::netlist_line {

inline constexpr std::string_view kPartMarker = "*PART*";
inline constexpr std::string_view kNetMarker = "*NET*";
inline constexpr std::string_view kEndMarker = "*END*";
inline constexpr std::string_view kConnectionMarker = "*CONNECTION*";
inline constexpr std::string_view kSignalMarker = "*SIGNAL*";
inline constexpr std::string_view kRemarkMarker = "*REMARK*";
inline constexpr std::string_view kPromptPrefix = " Choose package for ";

// Spaces and tabs are the blanks that separate the words of a line.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// The position after the run of blanks (SkipBlanks) or of other characters
// (SkipWord) that starts at `from`.
inline std::size_t SkipBlanks(std::string_view line, std::size_t from) {
  while (from < line.size() && IsBlank(line[from])) ++from;
  return from;
}
inline std::size_t SkipWord(std::string_view line, std::size_t from) {
  while (from < line.size() && !IsBlank(line[from])) ++from;
  return from;
}

// Eight bytes from `at`, the first one lowest, for the loops that read a
// word at a time.
inline std::uint64_t LoadEight(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, 8);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// A line's first word: its characters up to its first space or tab (empty
// when the line starts with a blank).
inline std::string_view FirstWord(std::string_view line) {
  return line.substr(0, SkipWord(line, 0));
}

// What a line is by its first word. Markers are case-sensitive and start in
// column 1; whatever follows them on the line does not count, as PADS
// Logic writes "*PART*       ITEMS" and "*END*     OF ASCII OUTPUT FILE".
enum class LineKind {
  Content,     // a component or pin line, depending on the section
  PartMarker,  // "*PART*": the parts section
  NetMarker,   // "*NET*": a nets section
  Connection,  // "*CONNECTION*": a nets section whose pins come in pairs
  EndMarker,   // "*END*"
  Remark,      // "*REMARK*": a comment line
  Signal,      // "*SIGNAL*": opens a net inside a nets section
  Section,     // any other "*WORD*": a section whose lines are passed over
};

// Only lines that begin with "*" are looked at twice.
LineKind KindOfStarLine(std::string_view line);
inline LineKind KindOf(std::string_view line) {
  if (line.empty() || line[0] != '*') return LineKind::Content;
  // The one marker of every net, spared the call.
  if (line.starts_with(kSignalMarker) &&
      (line.size() == kSignalMarker.size() || IsBlank(line[kSignalMarker.size()])))
    return LineKind::Signal;
  return KindOfStarLine(line);
}

// The designator ends at the first space or tab; the part type is the next
// word after the blanks that follow it. Schematic tools write either blank.
std::string_view Designator(std::string_view line);
std::string_view PartType(std::string_view line);

// A PADS part type may carry the PCB decal after its first "@"
// (74HC00@DIP14): the name is what precedes it, the decal what follows; a
// part type without "@" is all name, with an empty decal.
struct PartTypeParts {
  std::string_view name;
  std::string_view decal;
};
PartTypeParts SplitPartType(std::string_view partType);

// The net name is the first word after the "*SIGNAL*" marker.
std::string_view NetName(std::string_view line);

// The chooser's text up to its first space, upper-cased (only a to z change):
// library names come padded with spaces, typed names may end anywhere.
std::string FootprintName(std::string_view text);

// Runs of spaces and tabs separate the pin tokens of a pin line, and blanks
// before the first token are passed over; but a token is taken only when it
// starts before the line's last character, so a lone final character (and
// a line of one character) is never written. Answers the part of the line
// that is written: from its first token to the end of its last taken token,
// empty when no token is taken.
std::string_view WrittenPins(std::string_view line);

}  // namespace ferrovane::netlist_line
