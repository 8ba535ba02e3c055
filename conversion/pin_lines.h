#pragma once

#include <cstddef>
#include <string_view>

namespace ferrovane {
class DesignatorRegister;
}

namespace ferrovane::netlist_line {

// What WritePinLines wrote.
struct PinLines {
  char* end;             // the end of what was written
  std::size_t undotted;  // tokens without a ".", which are no pin references
};

// Writes the pin tokens of `pins`, a non-empty answer of WrittenPins, as
// lines ending in CR LF, with every "." turned into "-" (U1.7 becomes U1-7);
// `out` has room for PinLinesRoom(size) bytes.
PinLines WritePinLines(std::string_view pins, char* out);
// The same, telling `designators` what precedes the first "." of every pin
// token that has one, as used on `line` (DesignatorRegister::Use).
PinLines WritePinLines(std::string_view pins, char* out, DesignatorRegister& designators,
                       std::size_t line);
// The room WritePinLines needs: every blank may become CR LF, and whole
// chunks of sixteen bytes are stored at a time.
constexpr std::size_t PinLinesRoom(std::size_t size) { return 2 * size + 2 + 32; }

}  // namespace ferrovane::netlist_line
