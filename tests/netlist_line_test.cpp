#include "conversion/netlist_line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "reference/reference_pins.h"

namespace ferrovane {
namespace {

std::string FastPinLines(std::string_view line) {
  if (line.size() < 2) return {};
  const std::string_view pins = line.substr(0, netlist_line::WrittenPinsLength(line));
  std::string out(netlist_line::PinLinesRoom(pins.size()), '\0');
  const char* end = netlist_line::WritePinLines(pins, out.data());
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

// The pin writer works sixteen bytes at a time; lines of every length
// around that, with spaces and dots anywhere, must give what the plain loop
// gives.
TEST(PinLines, MatchThePlainLoop) {
  const std::vector<std::string> lines = {
      "", "X", "ab", " a", "a ", "  ", "a b", "ab  ", "a  b", " U1.1", "U1.1 X", "U1.1  U2.3",
      "U1.1 U2.2 U3.3 U4.4 U5.5 U6.6 U7.7 ", "................ ................",
      "                                  ", "U10.1 U11.2 U12.3 U13.4\tU14.5 U15.6 U16.7 X",
  };
  for (const auto& line : lines) EXPECT_EQ(FastPinLines(line), test::ReferencePinLines(line)) << line;

  std::mt19937 random(7);
  const char alphabet[] = {' ', '.', 'U', '1', '\t', '\xE9'};
  for (int round = 0; round < 20000; ++round) {
    std::string line(random() % 70, ' ');
    for (char& c : line) c = alphabet[random() % sizeof alphabet];
    ASSERT_EQ(FastPinLines(line), test::ReferencePinLines(line)) << line;
  }
}

}  // namespace
}  // namespace ferrovane
