// The index of a footprint's pads answers as a search through the pads
// does, for designators of every length, short ones that are their own
// keys and long ones compared whole.
#include "conversion/pad_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ferrovane {
namespace {

Footprint WithPads(const std::vector<std::string>& designators) {
  Footprint footprint("TEST");
  for (const auto& designator : designators)
    footprint.pads.push_back({layer::kMultiLayer, 0, 0, 60, 60, 32, 1, 0, designator});
  return footprint;
}

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> designators;
  for (int pad = 1; pad <= count; ++pad) designators.push_back(std::to_string(pad));
  return designators;
}

TEST(PadIndex, AnswersAsTheSearchThroughThePads) {
  const std::vector<std::vector<std::string>> footprints = {
      {},
      Numbered(14),
      Numbered(300),  // more slots than the first table holds
      // Every size up to the longest key and past it, an empty one, a
      // designator given twice, and bytes that are no letters.
      {"", "A", "AB", "ABC", "ABCD", "ABCDE", "ABCDEF", "ABCDEFG", "ABCDEFGH", "ABCDEFGHIJKLM", "A",
       std::string("\0\x01", 2), "\xff\xfe"},
  };
  std::vector<std::string> asked = {"",
                                    "1",
                                    "01",
                                    "1 ",
                                    "14",
                                    "15",
                                    "300",
                                    "301",
                                    "a",
                                    "B",
                                    "ABCDEFGI",
                                    "ABCDEFG",
                                    "ABCDEFGH",
                                    "ABCDEFH",
                                    "ABCDEFGHIJKLM",
                                    "ABCDEFGHIJKL",
                                    std::string("\0", 1),
                                    std::string("\0\x01", 2),
                                    "\xff\xfe",
                                    "\xff"};
  for (const auto& designators : footprints) {
    for (const auto& designator : designators) asked.push_back(designator);
    const Footprint footprint = WithPads(designators);
    const PadIndex index(footprint);
    for (const auto& designator : asked)
      EXPECT_EQ(index.Holds(designator), footprint.HasPad(designator))
          << "\"" << designator << "\" among " << designators.size() << " pads";
  }
}

}  // namespace
}  // namespace ferrovane
