#include "conversion/netlist_line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "conversion/designator_register.h"
#include "conversion/pin_lines.h"
#include "reference/reference_designators.h"
#include "reference/reference_pins.h"

namespace ferrovane {
namespace {

struct Written {
  std::string lines;
  std::size_t undotted = 0;
  // What the register holds after: each designator and its first pin.
  std::vector<std::pair<std::string, std::string>> unknowns;
};

Written FastPinLines(std::string_view line) {
  const std::string_view pins = netlist_line::WrittenPins(line);
  if (pins.empty()) return {};
  std::string out(netlist_line::PinLinesRoom(pins.size()), '\0');
  const auto written = netlist_line::WritePinLines(pins, out.data());
  out.resize(static_cast<std::size_t>(written.end - out.data()));
  // Finding the designators must not change what is written.
  std::string again(netlist_line::PinLinesRoom(pins.size()), '\0');
  DesignatorRegister designators;
  const auto registered = netlist_line::WritePinLines(pins, again.data(), designators, 1);
  again.resize(static_cast<std::size_t>(registered.end - again.data()));
  EXPECT_EQ(again, out);
  EXPECT_EQ(registered.undotted, written.undotted);
  std::vector<std::pair<std::string, std::string>> unknowns;
  for (const auto& unknown : designators.Unknowns())
    unknowns.emplace_back(std::string(unknown.designator), unknown.pin);
  return {out, written.undotted, unknowns};
}

std::vector<std::pair<std::string, std::string>> PlainFirstPins(std::string_view line) {
  std::vector<test::ReferencePin> found;
  std::unordered_set<std::string_view> seen;
  test::AddReferenceFirstPins(found, seen, netlist_line::WrittenPins(line));
  std::vector<std::pair<std::string, std::string>> pins;
  for (const auto& pin : found)
    pins.emplace_back(std::string(pin.designator), std::string(pin.pin));
  return pins;
}

void ExpectSameAsPlainLoop(const std::string& line) {
  std::size_t undotted = 0;
  const std::string expected = test::ReferencePinLines(line, &undotted);
  const Written fast = FastPinLines(line);
  ASSERT_EQ(fast.lines, expected) << '"' << line << '"';
  ASSERT_EQ(fast.undotted, undotted) << '"' << line << '"';
  ASSERT_EQ(fast.unknowns, PlainFirstPins(line)) << '"' << line << '"';
}

// The pin writer works sixteen bytes at a time, and finds each pin's
// designator in the same pass; lines of every length around that, with
// spaces, tabs, runs of them and dots anywhere, designators shorter and
// longer than eight bytes, must give what the plain loops give.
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
      "RESISTOR_NETWORK12.3 U1.1 ABCDEFG.1 ABCDEFGH.2 .5 U1..2 U1.1 U1.9",
      "U1234567.1 U123456.2 U12345.3 C1.1 C1.2 R2.1 U123456789012345678.4",
  };
  for (const auto& line : lines) ExpectSameAsPlainLoop(line);

  std::mt19937 random(7);
  const char alphabet[] = {' ', '.', 'U', '1', '\t', '\xE9', 'C', '2', 'R', '\0'};
  for (int round = 0; round < 20000; ++round) {
    std::string line(random() % 70, ' ');
    for (char& c : line) c = alphabet[random() % sizeof alphabet];
    ExpectSameAsPlainLoop(line);
  }
}

// The net name's end is looked for eight bytes at a time: names of every
// length about that, ending the line or followed by a blank and more.
TEST(NetLines, NetNameIsTheWordAfterTheMarker) {
  for (std::size_t length = 1; length < 20; ++length) {
    std::string name;
    for (std::size_t at = 0; at < length; ++at) name += "N$1\xE9"[at % 4];
    for (const std::string before : {" ", "   ", "\t", " \t "}) {
      for (const std::string after : {"", " ", "\t", " X Y", "\tX"}) {
        const std::string line = "*SIGNAL*" + before + name + after;
        EXPECT_EQ(netlist_line::NetName(line), name) << '"' << line << '"';
      }
    }
  }
  EXPECT_EQ(netlist_line::NetName("*SIGNAL*"), "");
  EXPECT_EQ(netlist_line::NetName("*SIGNAL*  \t "), "");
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
