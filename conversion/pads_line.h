#pragma once

#include <cstddef>
#include <string_view>

#include "conversion/netlist_events.h"
#include "conversion/pin_token_scan.h"
#include "platform/text_reader.h"

// How a line of a PADS ASCII netlist is taken apart. Positions are byte
// offsets; all text is 8-bit and handled byte by byte.
namespace ferrovane::pads_line {

inline constexpr std::string_view kPartMarker = "*PART*";
inline constexpr std::string_view kNetMarker = "*NET*";
inline constexpr std::string_view kEndMarker = "*END*";
inline constexpr std::string_view kConnectionMarker = "*CONNECTION*";
inline constexpr std::string_view kSignalMarker = "*SIGNAL*";
inline constexpr std::string_view kRemarkMarker = "*REMARK*";

// Spaces and tabs are the blanks that separate the words of a line.
using pin_token_scan::IsBlank;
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

// The pin tokens of a pin line, in order, each with where its first "." is
// (npos for none); pin_token_scan.h states the rule. A line with bytes past
// it that can be read says how many.
template <std::size_t kReadablePast = 0, class Take>
FERROVANE_SCAN_INLINE void ForEachPinTokenAndDot(std::string_view line, Take take) {
  pin_token_scan::Scan<kReadablePast>(line, take);
}

// The pins of a pin line that a reader tells whole to a lone listener
// (NetlistListener::PinLine), each as the PinToken it stands for: the
// line's number, none repeated.
template <class Take>
FERROVANE_SCAN_INLINE void ForEachPinOfLine(std::string_view line, std::size_t number, Take take) {
  ForEachPinTokenAndDot<TextReader::kReadablePastLine>(
      line, [&](std::string_view token, std::size_t dot) {
        take(PinToken{token, dot, line, number, false});
      });
}

// The same tokens without their dots.
template <class Take>
void ForEachPinToken(std::string_view line, Take take) {
  ForEachPinTokenAndDot(line, [&take](std::string_view token, std::size_t) { take(token); });
}

}  // namespace ferrovane::pads_line
