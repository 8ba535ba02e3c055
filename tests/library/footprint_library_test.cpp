/*
 * Runs whole library reads on files built in memory or on disk and checks what they leave behind:
 * the list, the current text and the calls to the progress sink. A good read appends the file's
 * names to the list, takes the first entry as the current text, then sorts and prunes. A failed
 * read leaves the text alone and never touches the sink. The collation tests at the end cover the
 * comparison that ignores case and the locale name taken from the environment.
 */
#include "library/footprint_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/byte_stream.h"
#include "platform/collation.h"
#include "platform/io_error.h"
#include "support/case_name.h"
#include "support/library_files.h"
#include "support/test_files.h"

namespace ferrovane {
namespace {

using Names = std::vector<std::string>;
using test::HeaderOnlyLibrary;
using test::LibraryBytes;

// Names as the reader delivers them: padded with spaces to 12 characters.
std::string Padded(const std::string& name) { return name + std::string(12 - name.size(), ' '); }

Names PaddedAll(const Names& names) {
  Names padded;
  for (const auto& name : names) padded.push_back(Padded(name));
  return padded;
}

// Show and Hide go into one ordered list so that a test can compare the whole sequence. Positions
// are only counted, with the last one kept, because how often a sort reports is not fixed.
class RecordingProgress final : public ProgressSink {
 public:
  void Show(int maximum) override { events.push_back("show " + std::to_string(maximum)); }
  void SetPosition(int position) override {
    last = position;
    ++positions;
  }
  void Hide() override { events.push_back("hide"); }
  std::vector<std::string> events;
  int positions = 0;
  // Starts below any real position, so "never called" differs from position 0.
  int last = -1;
};

struct LibraryCase {
  const char* name;
  Names before;       // the list before the read
  std::string bytes;  // the library file
  Names after;        // the list after it
  std::string currentText;
  // 0 means the read must succeed; otherwise it is the IoError code the read must throw.
  int errorCode = 0;
};

class ReadFootprintLibraryCase : public testing::TestWithParam<LibraryCase> {};

// The expected text is the first entry before sorting: {"zz", "aa", "x"} gives "zz", although "aa"
// heads the sorted list.
TEST_P(ReadFootprintLibraryCase, FillsTheList) {
  const auto& c = GetParam();
  MemorySource bytes(c.bytes);
  MemoryFootprintList list;
  list.AppendEntries({c.before.begin(), c.before.end()});
  // A text that no library holds, so that a failed read which changed or cleared it would show.
  list.SetCurrentText("typed");
  RecordingProgress progress;

  try {
    ReadFootprintLibrary(bytes, "TRAXSTD.LIB", list, progress);
    EXPECT_EQ(c.errorCode, 0);
    // The bar's maximum counts entries before pruning: three existing names show as 3 although "x"
    // is then dropped. The division counts whole 32-byte records after the 16-byte header.
    EXPECT_EQ(
        progress.events,
        (Names{"show " + std::to_string(c.before.size() + (c.bytes.size() - 16) / 32), "hide"}));
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), c.errorCode);
    EXPECT_EQ(error.fileName(), "TRAXSTD.LIB");
    EXPECT_TRUE(progress.events.empty()) << "the bar was shown on a failed read";
  }
  // Checked after failures too. A file that ends early keeps the whole records read so far,
  // unsorted: "ZZ" and "AA" stay behind "SO8" in file order, while the cut "MM" is not listed.
  EXPECT_EQ(list.Names(), c.after);
  EXPECT_EQ(list.CurrentText(), c.currentText);
}

// With no space left in it, such a name is pruned, as the unpadded "x" is. The first byte counts
// too: a space, 0x01 or 0xE9 there drops the name, while 0x7F is kept.
const std::string kClosingNoSpace = "CLOSINGNAME1";  // fills all 12 characters

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Libraries, ReadFootprintLibraryCase,
    testing::Values(
        LibraryCase{"HeaderOnlyEmptyList", {}, HeaderOnlyLibrary(), {}, ""},
        LibraryCase{"HeaderOnlySortsAndPrunesExisting", Names{Padded("zz"), Padded("aa"), "x"},
                    HeaderOnlyLibrary(), PaddedAll({"aa", "zz"}), Padded("zz")},
        LibraryCase{"OneRecordCarriesTheCr", {}, LibraryBytes({"DIP14"}), PaddedAll({"DIP14"}),
                    Padded("DIP14")},
        LibraryCase{"WholeListOrderedLastEntryIncluded", {}, LibraryBytes({"SO8", "DIP8", "AXIAL0.4"}),
                    PaddedAll({"AXIAL0.4", "DIP8", "SO8"}), Padded("SO8")},
        LibraryCase{"CaseIgnoredEqualNamesKeepOrder", {},
                    LibraryBytes({"dip8", "Dip8", "AXIAL", "DIP8"}),
                    PaddedAll({"AXIAL", "dip8", "Dip8", "DIP8"}), Padded("dip8")},
        LibraryCase{"AppendsAfterEarlierReads", PaddedAll({"SO8"}), LibraryBytes({"DIP8"}),
                    PaddedAll({"DIP8", "SO8"}), Padded("SO8")},
        LibraryCase{"PruneRules", {},
                    LibraryBytes({"GOOD", kClosingNoSpace, " LEADING", "\xE9TOILE", "\x01" "CTRL",
                                  "\x7F" "DEL", ""}),
                    Names{Padded("\x7F" "DEL"), Padded("GOOD")}, Padded("GOOD")},
        LibraryCase{"ShortHeader", PaddedAll({"SO8"}), std::string(10, 'x'), PaddedAll({"SO8"}),
                    "typed", 100},
        LibraryCase{"EndsInsideARecord", PaddedAll({"SO8"}),
                    LibraryBytes({"ZZ", "AA", "MM"}, false).substr(0, 16 + 32 * 2 + 5),
                    PaddedAll({"SO8", "ZZ", "AA"}), "typed", 100},
        LibraryCase{"NoClosingBlock", {}, LibraryBytes({"ZZ", "AA"}, false), PaddedAll({"ZZ", "AA"}),
                    "typed", 100}),
    test::CaseName<LibraryCase>);
// clang-format on

TEST(ReadFootprintLibrary, ProgressShownForTheSortAndHidden) {
  Names names;
  // Names go in from N300 down to N1, so the sort has real work to report.
  for (int i = 300; i > 0; --i) names.push_back("N" + std::to_string(i));
  const std::string library = LibraryBytes(names);
  MemorySource bytes(library);
  MemoryFootprintList list;
  RecordingProgress progress;
  ReadFootprintLibrary(bytes, "a.lib", list, progress);
  EXPECT_EQ(progress.events, (Names{"show 300", "hide"}));
  EXPECT_GE(progress.positions, 1);
  EXPECT_EQ(progress.last, 300);

  std::vector<FootprintEntry> empty;
  RecordingProgress emptyProgress;
  // The sort is called directly here: even an empty list shows and hides the bar, but reports no
  // position.
  SortFootprintList(empty, emptyProgress);
  EXPECT_EQ(emptyProgress.events, (Names{"show 0", "hide"}));
  EXPECT_EQ(emptyProgress.positions, 0);
}

TEST(ReadFootprintLibrary, ReadTwiceListsTwiceAndReadOnlyFileIsRead) {
  test::TempDir dir;
  const auto path = dir.File("ro.lib");
  test::WriteBytes(path, LibraryBytes({"SO8", "DIP8"}));
  // Replaces the permissions with read bits only, so for an ordinary user an open that also asked
  // for writing would fail.
  std::filesystem::permissions(
      path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  MemoryFootprintList list;
  NoProgress progress;
  ReadFootprintLibrary(path, list, progress);
  ReadFootprintLibrary(path, list, progress);
  EXPECT_EQ(list.Names(), PaddedAll({"DIP8", "DIP8", "SO8", "SO8"}));
  // The first read leaves DIP8, SO8 in sorted order, so the second one finds DIP8 at the front and
  // takes it as the text.
  EXPECT_EQ(list.CurrentText(), Padded("DIP8"));
}

TEST(ReadFootprintLibrary, UnopenableFilesLeaveTheListAlone) {
  test::TempDir dir;
  const struct {
    std::string path;
    int code;
  } cases[] = {{dir.File("missing.lib"), 2}, {dir.path().string(), 5}};
  for (const auto& c : cases) {
    MemoryFootprintList list;
    list.AppendEntries({Padded("SO8")});
    list.SetCurrentText("typed");
    NoProgress progress;
    try {
      ReadFootprintLibrary(c.path, list, progress);
      ADD_FAILURE() << c.path << " was read";
    } catch (const IoError& error) {
      EXPECT_EQ(error.code(), c.code) << c.path;
    }
    EXPECT_EQ(list.Names(), Names{Padded("SO8")});
    EXPECT_EQ(list.CurrentText(), "typed");
  }
}

// What every collation does, ICU's and Windows' alike: letter case is
// ignored, and Latin-1 accents sort beside their letters, not after "z".
void ExpectCaseIgnoredAndAccentsBesideLetters(const Collation& collation, const char* label) {
  EXPECT_EQ(collation.Compare("dip14", "DIP14"), 0) << label;
  EXPECT_LT(collation.Compare("axial", "DIP14"), 0) << label;
  EXPECT_GT(collation.Compare("so8", "DIP14"), 0) << label;
  // Sort keys are compared with plain operators and must give the same order as Compare.
  EXPECT_EQ(collation.SortKey("dip14"), collation.SortKey("DIP14")) << label;
  EXPECT_LT(collation.SortKey("axial"), collation.SortKey("DIP14")) << label;
  // By plain byte value 0xE4 lies above 'z' (0x7A), so a byte comparison would fail here.
  EXPECT_LT(collation.Compare("\xE4rger", "zebra"), 0) << label;
  // The accent weighs less than the length: "arg" matches the first three letters and then ends,
  // so it comes first.
  EXPECT_LT(collation.Compare("arg", "\xC4rger"), 0) << label;
  EXPECT_LT(collation.SortKey("\xE4rger"), collation.SortKey("zebra")) << label;
}

TEST(Collation, UserCollationIgnoresCase) {
  ExpectCaseIgnoredAndAccentsBesideLetters(Collation::ForUser(), "user");
}

#ifndef _WIN32
// ICU follows the locale the environment names. Windows collates by the user
// locale of the system's settings and never looks at these variables.
TEST(Collation, CLocaleStillIgnoresCase) {
  // LC_ALL overrides LC_COLLATE and LANG, so setting it alone decides the locale.
  for (const char* locale : {"C", "POSIX", "C.UTF-8"}) {
    ::setenv("LC_ALL", locale, 1);
    EXPECT_EQ(UserCollationLocale(), "") << locale;
    ExpectCaseIgnoredAndAccentsBesideLetters(Collation(UserCollationLocale()), locale);
  }
  ::unsetenv("LC_ALL");
}

TEST(Collation, UserLocaleFromTheEnvironment) {
  ::unsetenv("LC_ALL");
  ::setenv("LC_COLLATE", "de_DE.UTF-8@euro", 1);
  // The codeset is dropped and the modifier after '@' kept. LC_ALL has to be unset beforehand, or
  // it would hide LC_COLLATE.
  EXPECT_EQ(UserCollationLocale(), "de_DE@euro");
  ::unsetenv("LC_COLLATE");
  ExpectCaseIgnoredAndAccentsBesideLetters(Collation("de_DE"), "de_DE");
}
#endif

}  // namespace
}  // namespace ferrovane
