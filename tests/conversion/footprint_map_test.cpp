/*
 * Checks footprint maps from end to end: map text is parsed, searched by key or by component,
 * consulted by a chooser that asks another chooser for what is lacking, and written out again with
 * the recorded answers. Each test feeds literal text through a memory source into the parser and
 * works on the resulting map. The parsing cases are table driven, while the chooser and saving
 * tests also pass a record of answers along, whose order and contents are checked at the end.
 */
#include "conversion/footprint_map.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "conversion/mapped_chooser.h"
#include "conversion/save_footprint_map.h"
#include "platform/byte_stream.h"
#include "support/case_name.h"
#include "support/scripted_chooser.h"

namespace ferrovane {
namespace {

using Lookups = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct MapCase {
  const char* name;
  std::string text;
  // A std::nullopt here expects the key to be absent, which is how comment lines and keys in
  // another case are shown to match nothing.
  Lookups lookups;  // key and the footprint text found for it
  // Counts distinct keys, not lines: U1, 74LS00 and U1 again give 2.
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

// The first run of blanks ends the key and the rest of the line is the footprint text, so "\t R2
// \t so8 wide" gives R2 with "so8 wide", its inner blank kept. A carriage return before the line
// feed is not part of the text.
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
  // In the second text U2 is followed only by blanks and a carriage return, which must count as no
  // footprint too.
  for (const std::string text : {"U1 dip14\nU2\n", "U1 dip14\nU2 \t\r\n"}) {
    MemorySource bytes(text);
    try {
      FootprintMap::Parse(bytes, "map.txt");
      // Without this a parse that throws nothing would pass, since the checks below run only in
      // the handler.
      FAIL() << "a key without a footprint was taken";
    } catch (const MapFileError& error) {
      EXPECT_EQ(error.fileName(), "map.txt");
      EXPECT_EQ(error.line(), 2u);
      EXPECT_STREQ(error.what(), "\"U2\" has no footprint");
    }
  }
}

TEST(FootprintMap, FindsDesignatorThenPartTypeThenPartTypeBeforeTheDecal) {
  MemorySource bytes("U1 so14\n74LS00 dip14\n74HC00 dip14w\n74HC00@SO14 so14w\n");
  const FootprintMap map = FootprintMap::Parse(bytes, "map.txt");
  // U1 takes its own entry although 74LS00 is also a key. U3 matches its whole part type before
  // the shorter 74HC00, while U4's 74HC00@DIP14 is no key and falls back to 74HC00, giving dip14w.
  const struct {
    const char* designator;
    const char* partType;
    std::optional<std::string> text;
  } cases[] = {{"U1", "74LS00", "so14"},
               {"U2", "74LS00", "dip14"},
               {"U3", "74HC00@SO14", "so14w"},
               {"U4", "74HC00@DIP14", "dip14w"},
               {"U5", "74HC04", std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(map.FindFor({"", c.designator, c.partType}), c.text) << c.designator;
}

TEST(MappedChooser, AsksOnlyWhatTheMapLacksAndRecordsWhatIsWritten) {
  MemorySource bytes("74LS00 dip14\n");
  const FootprintMap map = FootprintMap::Parse(bytes, "map.txt");
  // Three answers for four questions: the fourth, for R2, finds none left and comes back as
  // std::nullopt.
  test::ScriptedChooser asked({"so8 wide", "axial0.4", "rad0.2"});
  RecordedFootprints recorded;
  MappedChooser chooser(&map, asked, recorded);
  EXPECT_EQ(chooser.ChooseFootprint({"", "U1", "74LS00"}), "dip14");
  EXPECT_EQ(chooser.ChooseFootprint({"", "U2", "LM358"}), "so8 wide");
  EXPECT_EQ(chooser.ChooseFootprint({"", "R1", "RES"}), "axial0.4");
  // An answer recorded earlier is not reused: U2 is asked again and gets the next scripted one.
  EXPECT_EQ(chooser.ChooseFootprint({"", "U2", "LM358"}), "rad0.2");
  EXPECT_EQ(chooser.ChooseFootprint({"", "R2", "RES"}), std::nullopt);  // stopped
  // U1 is missing because the map answered for it.
  EXPECT_EQ(asked.designators, (std::vector<std::string>{"U2", "R1", "U2", "R2"}));
  // The names as the converter writes them; U2's later answer replaces the
  // earlier one in its place, and a stop records nothing.
  EXPECT_EQ(recorded.entries(), (std::vector<std::pair<std::string, std::string>>{
                                    {"U1", "DIP14"}, {"U2", "RAD0.2"}, {"R1", "AXIAL0.4"}}));

  // Without a map every component is asked.
  test::ScriptedChooser all({"x "});
  MappedChooser unmapped(nullptr, all, recorded);
  EXPECT_EQ(unmapped.ChooseFootprint({"", "U1", "74LS00"}), "x ");
  EXPECT_EQ(all.designators.size(), 1u);
}

TEST(SaveFootprintMap, WritesTheMapThenTheAnswersAndReadsBackTheSame) {
  MemorySource bytes("# old\n74LS00  dip14\nU9 so8 wide\n");
  const FootprintMap map = FootprintMap::Parse(bytes, "map.txt");
  RecordedFootprints recorded;
  recorded.Record("U1", "SO14");
  recorded.Record("U9", "DIP8");
  recorded.Record("", "DIP8");    // a line of blanks has no designator
  recorded.Record("#3", "DIP8");  // would read as a comment
  recorded.Record("R1", "");      // an empty footprint text
  recorded.Record("R2", "\tX");   // would lose its tab
  MemorySink sink;
  WriteFootprintMap(sink, &map, recorded);
  // The map's comment and its double blank are gone, as entries are written anew with one tab. U9
  // stands twice, so the order of map first and answers second decides which one wins on reading.
  EXPECT_EQ(sink.bytes(),
            "74LS00\tdip14\r\nU9\tso8 wide\r\nU1\tSO14\r\nU9\tDIP8\r\n"
            "# not kept, a map line cannot hold it: \"\"\r\n"
            "# not kept, a map line cannot hold it: \"#3\"\r\n"
            "# not kept, a map line cannot hold it: \"R1\"\r\n"
            "# not kept, a map line cannot hold it: \"R2\"\r\n");
  MemorySource saved(sink.bytes());
  const FootprintMap again = FootprintMap::Parse(saved, "saved.map");
  EXPECT_EQ(again.Find("74LS00"), "dip14");
  EXPECT_EQ(again.Find("U1"), "SO14");
  EXPECT_EQ(again.Find("U9"), "DIP8") << "the answer comes after the map's entry";
  // 74LS00, U9 and U1: the repeated U9 counts once and the "# not kept" lines read as comments.
  EXPECT_EQ(again.size(), 3u);
}

}  // namespace
}  // namespace ferrovane
