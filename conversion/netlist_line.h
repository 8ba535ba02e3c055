#pragma once

#include <string>
#include <string_view>

// How the converter takes a source line apart. Positions are byte offsets;
// all text is 8-bit and handled byte by byte.
namespace ferrovane::netlist_line {

inline constexpr std::string_view kPartMarker = "*PART*";
inline constexpr std::string_view kNetMarker = "*NET*";
inline constexpr std::string_view kEndMarker = "*END*";
inline constexpr std::string_view kSignalMarker = "*SIGNAL*";
inline constexpr std::string_view kPromptPrefix = " Choose package for ";

// True when the characters before the first space (or the whole line) are
// "*SIGNAL*": the line opens a net.
bool IsSignalLine(std::string_view line);

// The designator ends at the first space or tab; the part type is the next
// word after the blanks that follow it. Schematic tools write either blank.
std::string_view Designator(std::string_view line);
std::string_view PartType(std::string_view line);

// The net name is the first word after the "*SIGNAL*" marker.
std::string_view NetName(std::string_view line);

// The chooser's text up to its first space, upper-cased (only a to z change):
// library names come padded with spaces, typed names may end anywhere.
std::string FootprintName(std::string_view text);

// Single spaces separate the pin tokens of a pin line, but a token is begun
// only before the line's last character: a last token that starts there (a
// lone final character, or the empty token after a trailing space) is not
// written, nor the space before it. Answers how much of the line, of two
// characters or more, is written.
std::size_t WrittenPinsLength(std::string_view line);

// Writes the pin tokens of `pins` as lines ending in CR LF, with every "."
// turned into "-" (U1.7 becomes U1-7); `out` has room for
// PinLinesRoom(size) bytes. Answers the end of what was written.
char* WritePinLines(std::string_view pins, char* out);
// The room WritePinLines needs: every space becomes CR LF, and whole chunks
// of sixteen bytes are stored at a time.
constexpr std::size_t PinLinesRoom(std::size_t size) { return 2 * size + 2 + 32; }

}  // namespace ferrovane::netlist_line
