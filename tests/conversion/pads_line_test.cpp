#include "conversion/pads_line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "conversion/designator_register.h"
#include "platform/text_reader.h"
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

// The pin tokens as the reader takes them, written as the writer writes
// them, with the designator of each dotted one registered as the source
// check does; the line has bytes after it that can be read, as a reader's
// lines have.
Written ReadPins(std::string_view line) {
  Written written;
  DesignatorRegister designators;
  const std::string read = std::string(line) + std::string(TextReader::kReadablePastLine, '.');
  pads_line::ForEachPinToken(std::string_view(read).substr(0, line.size()),
                             [&](std::string_view token) {
                               const std::size_t dot = token.find('.');
                               if (dot == std::string_view::npos) ++written.undotted;
                               if (dot != std::string_view::npos)
                                 designators.Use(token.substr(0, dot), token, 1);
                               for (const char c : token) written.lines += c == '.' ? '-' : c;
                               written.lines += "\r\n";
                             });
  for (const auto& unknown : designators.Unknowns())
    written.unknowns.emplace_back(std::string(unknown.designator), unknown.pin);
  return written;
}

std::vector<std::pair<std::string, std::string>> PlainFirstPins(std::string_view line) {
  std::vector<test::ReferencePin> found;
  std::unordered_set<std::string_view> seen;
  std::string pins;
  bool first = true;
  pads_line::ForEachPinToken(line, [&](std::string_view token) {
    if (!first) pins += ' ';
    first = false;
    pins += token;
  });
  test::AddReferenceFirstPins(found, seen, pins);
  std::vector<std::pair<std::string, std::string>> firstPins;
  for (const auto& pin : found)
    firstPins.emplace_back(std::string(pin.designator), std::string(pin.pin));
  return firstPins;
}

void ExpectSameAsPlainLoop(const std::string& line) {
  std::size_t undotted = 0;
  const std::string expected = test::ReferencePinLines(line, &undotted);
  const Written read = ReadPins(line);
  ASSERT_EQ(read.lines, expected) << '"' << line << '"';
  ASSERT_EQ(read.undotted, undotted) << '"' << line << '"';
  ASSERT_EQ(read.unknowns, PlainFirstPins(line)) << '"' << line << '"';
}

// Lines of every length, with spaces, tabs, runs of them and dots anywhere,
// designators short and long, must give the tokens the position-by-position
// loop gives.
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

// Names of many lengths, ending the line or followed by a blank and more.
TEST(NetLines, NetNameIsTheWordAfterTheMarker) {
  for (std::size_t length = 1; length < 20; ++length) {
    std::string name;
    for (std::size_t at = 0; at < length; ++at) name += "N$1\xE9"[at % 4];
    for (const std::string before : {" ", "   ", "\t", " \t "}) {
      for (const std::string after : {"", " ", "\t", " X Y", "\tX"}) {
        const std::string line = "*SIGNAL*" + before + name + after;
        EXPECT_EQ(pads_line::NetName(line), name) << '"' << line << '"';
      }
    }
  }
  EXPECT_EQ(pads_line::NetName("*SIGNAL*"), "");
  EXPECT_EQ(pads_line::NetName("*SIGNAL*  \t "), "");
}

TEST(PinLines, TokensTakenFromTheLine) {
  const auto tokens = [](std::string_view line) {
    std::vector<std::string_view> taken;
    pads_line::ForEachPinToken(line, [&taken](std::string_view token) { taken.push_back(token); });
    return taken;
  };
  using Tokens = std::vector<std::string_view>;
  EXPECT_EQ(tokens(" U1.1 U2.3"), (Tokens{"U1.1", "U2.3"}));
  EXPECT_EQ(tokens("U1.1 U2.3 "), (Tokens{"U1.1", "U2.3"}));
  EXPECT_EQ(tokens("U1.1 \tX"), (Tokens{"U1.1"}));
  EXPECT_EQ(tokens(" X"), Tokens{});
  EXPECT_EQ(tokens("X"), Tokens{});
  EXPECT_EQ(tokens("X "), (Tokens{"X"}));
  EXPECT_EQ(tokens("\t\t"), Tokens{});
}

// The decal is all after the first "@" of the rest of the line, blanks and
// further "@" too, but not the blanks that end the line.
TEST(PartLine, DecalAfterTheFirstAt) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"U1 74HC00@DIP14", "DIP14"},
      {"R9 20k 1%@RC0805_1", "RC0805_1"},
      {"XS7 PS-56579-014@MINI USB 54819", "MINI USB 54819"},
      {"U1 A@B@C \t ", "B@C"},
      {"U1@X 7400", ""},
      {"U1 7400", ""},
      {"U1 X@", ""},
      {" J2 CONN@HDR 1", "HDR 1"},
  };
  for (const auto& [line, decal] : cases)
    EXPECT_EQ(pads_line::SplitPartLine(line).decal, decal) << line;
  EXPECT_EQ(pads_line::DecalFootprint("MINI USB"), "MINI");
  EXPECT_EQ(pads_line::DecalFootprint("SO14\tX"), "SO14");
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
    const auto split = pads_line::SplitPartType(partType);
    EXPECT_EQ(split.name, parts.first) << partType;
    EXPECT_EQ(split.decal, parts.second) << partType;
  }
}

}  // namespace
}  // namespace ferrovane
