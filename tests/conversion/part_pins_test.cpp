// A part's pins tell each pin new once, exactly byte by byte, whether they
// are kept as keys, searched or in a table, or too long to be keys.
#include "conversion/part_pins.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ferrovane {
namespace {

TEST(PartPins, EachPinNewOnce) {
  std::vector<std::string> pins = {"",
                                   "1",
                                   "01",
                                   "1 ",
                                   "a",
                                   "A",
                                   "1.2",
                                   "ABCDEFG",
                                   "ABCDEFGH",
                                   "ABCDEFGI",
                                   std::string("\0", 1),
                                   std::string("\0\0", 2),
                                   "\xff"};
  // Past the keys searched one by one, and past each size of table.
  for (int pin = 2; pin <= 300; ++pin) pins.push_back(std::to_string(pin));
  for (int pin = 1; pin <= 40; ++pin) pins.push_back("LONGPIN" + std::to_string(pin));
  PartPins part;
  std::set<std::string> seen;
  // Each pin three times, in an order that mixes new and old ones.
  for (int round = 0; round < 3; ++round) {
    for (std::size_t at = 0; at < pins.size(); ++at) {
      const std::string& pin = pins[(at * 7 + round * 3) % pins.size()];
      EXPECT_EQ(part.Add(pin), seen.insert(pin).second) << '"' << pin << '"';
    }
  }
  EXPECT_EQ(seen.size(), pins.size());
}

}  // namespace
}  // namespace ferrovane
