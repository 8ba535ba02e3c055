#pragma once

#include <cstddef>
#include <string_view>

// How a line of a PADS ASCII netlist is taken apart. Positions are byte
// offsets; all text is 8-bit and handled byte by byte.
namespace ferrovane::pads_line {

inline constexpr std::string_view kPartMarker = "*PART*";
inline constexpr std::string_view kNetMarker = "*NET*";
inline constexpr std::string_view kEndMarker = "*END*";
inline constexpr std::string_view kConnectionMarker = "*CONNECTION*";
inline constexpr std::string_view kSignalMarker = "*SIGNAL*";
inline constexpr std::string_view kRemarkMarker = "*REMARK*";

// Spaces and tabs are the blanks that separate the words of a line. Most
// bytes are above the space, and are told by one compare.
inline bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t');
}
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

// A line's first word: its characters up to its first space or tab (empty
// when the line starts with a blank). Markers are told by it.
inline std::string_view FirstWord(std::string_view line) {
  return line.substr(0, SkipWord(line, 0));
}

// What a line is by its first word. Markers are case-sensitive and start in
// column 1; whatever follows them on the line does not count, as PADS
// Logic writes "*PART*       ITEMS" and "*END*     OF ASCII OUTPUT FILE".
enum class LineKind {
  Content,      // a component or pin line, depending on the section
  PartMarker,   // "*PART*": the parts section
  NetMarker,    // "*NET*": a nets section
  Connection,   // "*CONNECTION*": a nets section whose pins come in pairs
  EndMarker,    // "*END*"
  Remark,       // "*REMARK*": a comment line
  Signal,       // "*SIGNAL*": opens a net inside a nets section
  OtherMarker,  // any other "*WORD*": opens a section whose lines are passed over
};
// A line that starts with "*", whatever it is.
LineKind KindOfStarred(std::string_view line);
// Content lines, nearly all of a file, are told by their first byte.
inline LineKind KindOf(std::string_view line) {
  return line.empty() || line[0] != '*' ? LineKind::Content : KindOfStarred(line);
}

// A component line taken apart: the designator is its first word after any
// blanks at the start (KiCad starts every part line with a space), and the
// part type the next word after the blanks that follow it; schematic tools
// write either blank. A line of blanks alone has both empty.
//
// The rest of the line may carry the PCB decal after its first "@", as PADS
// writes 74HC00@DIP14 and FreePCB values with blanks (R9 20k 1%@RC0805_1,
// XS7 PS-56579-014@MINI USB 54819): the decal is all that follows that "@",
// to the last character that is no blank, empty when there is no "@".
struct PartWords {
  std::string_view designator;
  std::string_view partType;
  std::string_view decal;
};
PartWords SplitPartLine(std::string_view line);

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

// A decal's footprint: the decal up to its first blank.
inline std::string_view DecalFootprint(std::string_view decal) {
  return decal.substr(0, SkipWord(decal, 0));
}

// A blank, or the "." that ends a pin token's designator. Most bytes are
// above the ".", and are told by one compare.
inline bool IsBlankOrDot(char c) {
  return static_cast<unsigned char>(c) <= '.' && (c == ' ' || c == '\t' || c == '.');
}

// The pin tokens of a pin line, in order: runs of spaces and tabs separate
// them, and blanks before the first are passed over; but a token is taken
// only when it starts before the line's last character, so a lone final
// character (and a line of one character) is never a pin. `take` gets each
// token and where its first "." is, npos for none: the same pass finds both.
template <class Take>
void ForEachPinTokenAndDot(std::string_view line, Take take) {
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

// The same tokens without their dots.
template <class Take>
void ForEachPinToken(std::string_view line, Take take) {
  ForEachPinTokenAndDot(line, [&take](std::string_view token, std::size_t) { take(token); });
}

}  // namespace ferrovane::pads_line
