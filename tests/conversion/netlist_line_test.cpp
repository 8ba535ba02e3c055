#include "conversion/netlist_line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/pin_lines.h"
#include "reference/reference_pins.h"

namespace ferrovane {
namespace {

struct Written {
  std::string lines;
  std::size_t undotted = 0;
};

Written FastPinLines(std::string_view line) {
  const std::string_view pins = netlist_line::WrittenPins(line);
  if (pins.empty()) return {};
  std::string out(netlist_line::PinLinesRoom(pins.size()), '\0');
  const auto written = netlist_line::WritePinLines(pins, out.data());
  out.resize(static_cast<std::size_t>(written.end - out.data()));
  return {out, written.undotted};
}

void ExpectSameAsPlainLoop(const std::string& line) {
  std::size_t undotted = 0;
  const std::string expected = test::ReferencePinLines(line, &undotted);
  const Written fast = FastPinLines(line);
  ASSERT_EQ(fast.lines, expected) << '"' << line << '"';
  ASSERT_EQ(fast.undotted, undotted) << '"' << line << '"';
}

// The pin writer works sixteen bytes at a time; lines of every length
// around that, with spaces, tabs, runs of them and dots anywhere, must give
// what the plain loop gives.
TEST(PinLines, MatchThePlainLoop) {
  const std::vector<std::string> lines = {
      "",
      "X",
      "ab",
      " a",
      "a ",
      "  ",
      "a b",
      "ab  ",
      "a  b",
      " U1.1",
      "U1.1 X",
      "U1.1  U2.3",
      "U1.1 U2.2 U3.3 U4.4 U5.5 U6.6 U7.7 ",
      "................ ................",
      "                                  ",
      "U10.1 U11.2 U12.3 U13.4\tU14.5 U15.6 U16.7 X",
      "U1.1 \t  U2.2\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tU3.3 X1 X2 ",
      "\t U1.1",
  };
  for (const auto& line : lines) ExpectSameAsPlainLoop(line);

  std::mt19937 random(7);
  const char alphabet[] = {' ', '.', 'U', '1', '\t', '\xE9'};
  for (int round = 0; round < 20000; ++round) {
    std::string line(random() % 70, ' ');
    for (char& c : line) c = alphabet[random() % sizeof alphabet];
    ExpectSameAsPlainLoop(line);
  }
}

TEST(PinLines, WrittenPartOfTheLine) {
  using netlist_line::WrittenPins;
  EXPECT_EQ(WrittenPins(" U1.1 U2.3"), "U1.1 U2.3");
  EXPECT_EQ(WrittenPins("U1.1 U2.3 "), "U1.1 U2.3");
  EXPECT_EQ(WrittenPins("U1.1 \tX"), "U1.1");
  EXPECT_EQ(WrittenPins(" X"), "");
  EXPECT_EQ(WrittenPins("X"), "");
  EXPECT_EQ(WrittenPins("X "), "X");
  EXPECT_EQ(WrittenPins("\t\t"), "");
}

// The first "@" splits, the decal keeps any further one.
TEST(PartType, SplitAtTheFirstAt) {
  const std::pair<std::string_view, std::pair<std::string_view, std::string_view>> cases[] = {
      {"74HC00@DIP14", {"74HC00", "DIP14"}},
      {"74HC00", {"74HC00", ""}},
      {"A@B@C", {"A", "B@C"}},
      {"X@", {"X", ""}},
      {"@DIP8", {"", "DIP8"}},
  };
  for (const auto& [partType, parts] : cases) {
    const auto split = netlist_line::SplitPartType(partType);
    EXPECT_EQ(split.name, parts.first) << partType;
    EXPECT_EQ(split.decal, parts.second) << partType;
  }
}

}  // namespace
}  // namespace ferrovane
