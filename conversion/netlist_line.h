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

// The characters before the first space, or the whole line.
std::string_view LeadingToken(std::string_view line);

// The designator ends at the first space or tab; the part type is the next
// word after the blanks that follow it. Schematic tools write either blank.
std::string_view Designator(std::string_view line);
std::string_view PartType(std::string_view line);

// The net name is the first word after the "*SIGNAL*" marker.
std::string_view NetName(std::string_view line);

// The chooser's text up to its first space, upper-cased (only a to z change):
// library names come padded with spaces, typed names may end anywhere.
std::string FootprintName(std::string_view text);

// A pin reference with its "." turned into "-" (U1.7 becomes U1-7).
void PinToken(std::string_view token, std::string& out);

}  // namespace ferrovane::netlist_line
