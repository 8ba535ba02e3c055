/*
 * Checks how FootprintMap::Parse turns lines of text into a lookup table and how it turns down a
 * bad line. The accepted texts run through one parameterized test, which parses from memory and
 * compares both the entry count and some chosen lookups. The rejected texts have a test of their
 * own, since they end in a MapFileError instead of a map.
 */
#include "cli/footprint_map.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/byte_stream.h"
#include "tests/case_name.h"

namespace ferrovane::cli {
namespace {

using Lookups = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct MapCase {
  const char* name;
  std::string text;
  // std::nullopt means that the key must be absent, so a case can also show what was not taken as
  // an entry.
  Lookups lookups;  // key and the footprint text found for it
  // Given apart from the lookups, so that a stray entry nobody looks up still shows. Three lines
  // with U1 on two of them give 2.
  std::size_t size;
};

class FootprintMapCase : public testing::TestWithParam<MapCase> {};

TEST_P(FootprintMapCase, ReadsEntries) {
  const auto& c = GetParam();
  MemorySource bytes(c.text);
  const FootprintMap map = FootprintMap::Parse(bytes, "map.txt");
  EXPECT_EQ(map.size(), c.size);
  for (const auto& [key, text] : c.lookups) EXPECT_EQ(map.Find(key), text) << key;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FootprintMapCase,
    testing::Values(MapCase{"BlankLinesAndComments",
                            "\n   \n\t\n# U1 dip8\n  # R1 x\nU1 dip14\n",
                            {{"U1", "dip14"}, {"#", std::nullopt}, {"R1", std::nullopt}},
                            1},
                    MapCase{"TabsAndRunsOfBlanks",
                            "U1\tdip14\n\t R2 \t so8 wide\n",
                            {{"U1", "dip14"}, {"R2", "so8 wide"}},
                            2},
                    MapCase{"CrLfLineEnds",
                            "U1 dip14\r\nR1 axial0.4\r\n",
                            {{"U1", "dip14"}, {"R1", "axial0.4"}},
                            2},
                    MapCase{"LaterEntryReplacesEarlier",
                            "U1 dip14\n74LS00 dip14\nU1 so14\n",
                            {{"U1", "so14"}, {"74LS00", "dip14"}},
                            2},
                    MapCase{
                        "KeysAreWholeWordsAndCaseMatters",
                        "74HC00@DIP14 dip14\nu1 x\n",
                        {{"74HC00", std::nullopt}, {"74HC00@DIP14", "dip14"}, {"U1", std::nullopt}},
                        2}),
    test::CaseName<MapCase>);

TEST(FootprintMap, KeyWithoutFootprintNamesTheLine) {
  // The bad key stands on the second line, and the expected 2 shows that lines count from 1. In
  // the second text only a blank, a tab and a carriage return follow U2, which do not make a
  // footprint.
  for (const std::string text : {"U1 dip14\nU2\n", "U1 dip14\nU2 \t\r\n"}) {
    MemorySource bytes(text);
    try {
      FootprintMap::Parse(bytes, "map.txt");
      FAIL() << "a key without a footprint was taken";
    } catch (const MapFileError& error) {
      EXPECT_EQ(error.fileName(), "map.txt");
      EXPECT_EQ(error.line(), 2u);
      EXPECT_STREQ(error.what(), "\"U2\" has no footprint");
    }
  }
}

}  // namespace
}  // namespace ferrovane::cli
