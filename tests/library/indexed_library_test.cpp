// Libraries as Autotrax writes them: read by their index, each footprint
// whole from its records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/warning_words.h"
#include "library/footprint_library.h"
#include "platform/byte_stream.h"
#include "platform/io_error.h"
#include "support/autotrax_library.h"
#include "support/case_name.h"
#include "support/test_files.h"

namespace ferrovane {
namespace {

using Names = std::vector<std::string>;
using test::AutotraxLibrary;

// Entries read from the index are expected with their names filled with spaces to 12 characters:
// "DIP8" gets eight spaces, "CONNECTOR-12" none. The name may have at most 12 characters, because
// the count of spaces is unsigned.
std::string Padded(const std::string& name) { return name + std::string(12 - name.size(), ' '); }

// A through-hole part: pads on the multi layer with holes, the outline on
// the top overlay, values past one byte and below zero.
Footprint Dip8() {
  Footprint dip{"DIP8"};
  // The pads run down the left side and back up the right one: i = 3 gives (0, -300), i = 4 gives
  // (300, -300) and i = 7 gives (300, 0).
  for (int i = 0; i < 8; ++i) {
    const bool left = i < 4;
    dip.pads.push_back({layer::kMultiLayer, left ? 0 : 300, left ? -100 * i : -100 * (7 - i), 60,
                        60, 32, i == 0 ? 2 : 1, 0, std::to_string(i + 1)});
  }
  dip.tracks = {{layer::kTopOverlay, -50, 50, 350, 50, 10},
                {layer::kTopOverlay, -50, -350, 350, -350, 10}};
  dip.arcs = {{layer::kTopOverlay, 150, 50, 25, 0x3, 10}};
  dip.strings = {{layer::kTopOverlay, -50, 100, 60, 8, 0, "U?"}};
  return dip;
}

// A surface-mount part: pads on the top layer without holes, a fill and a
// via.
Footprint Sot23() {
  Footprint sot{"SOT23"};
  sot.pads = {{layer::kTop, -37, -45, 24, 36, 0, 2, 0, "1"},
              {layer::kTop, 37, -45, 24, 36, 0, 2, 0, "2"},
              {layer::kTop, 0, 45, 24, 36, 0, 4, 0, "3"}};
  sot.fills = {{layer::kTop, -10, -10, 10, 10}};
  sot.vias = {{layer::kMultiLayer, 0, 0, 40, 20}};
  sot.strings = {{layer::kTopOverlay, 0, 80, 40, 6, 2, "Q?"}};
  return sot;
}

// Changes its own copy, so one part can serve under several names, both as library input and as
// the expected result. The name given here is the bare one; the padding belongs to the list entry.
Footprint Named(Footprint footprint, std::string name) {
  footprint.name = std::move(name);
  return footprint;
}

// Both members outlive a call of ReadInto, so a second read adds to what the first left, and a
// test can still look at them after a read that threw.
struct Read {
  MemoryFootprintList list;
  std::vector<LibraryWarning> warnings;
};

// Appends to a vector it does not own, which must outlive it. ReadInto makes a new one for each
// call over the same vector, so warnings pile up across reads.
class CollectedWarnings final : public LibraryWarnings {
 public:
  explicit CollectedWarnings(std::vector<LibraryWarning>& into) : into_(into) {}
  void Report(const LibraryWarning& warning) override { into_.push_back(warning); }

 private:
  std::vector<LibraryWarning>& into_;
};

// The name stands in for a path: the refusal tests expect it back from the exception's fileName().
// Exceptions pass through to the test.
void ReadInto(Read& read, const std::string& bytes, const std::string& name = "TRAXSTD.LIB") {
  MemorySource source(bytes);
  NoProgress progress;
  CollectedWarnings warnings(read.warnings);
  ReadFootprintLibrary(source, name, read.list, progress, warnings);
}

// Gives the first match when a name is listed twice. Null means either that no entry has the name
// or that its entry has no drawing. The pointer is borrowed from the entry, which keeps the
// ownership.
const Footprint* Behind(const MemoryFootprintList& list, const std::string& name) {
  for (const auto& entry : list.View())
    if (entry.name == Padded(name)) return entry.footprint.get();
  return nullptr;
}

TEST(IndexedLibrary, ThroughHoleAndSurfaceMountPartsReadWhole) {
  AutotraxLibrary library;
  library.Add(0, Sot23());
  library.Add(1, Dip8());
  Read read;
  ReadInto(read, library.Bytes());
  EXPECT_EQ(read.list.Names(), (Names{Padded("DIP8"), Padded("SOT23")}))
      << "designators and texts are never names";
  EXPECT_EQ(read.list.CurrentText(), Padded("SOT23")) << "the first slot's, before ordering";
  ASSERT_NE(Behind(read.list, "DIP8"), nullptr);
  EXPECT_EQ(*Behind(read.list, "DIP8"), Dip8());
  ASSERT_NE(Behind(read.list, "SOT23"), nullptr);
  EXPECT_EQ(*Behind(read.list, "SOT23"), Sot23());
  EXPECT_TRUE(read.warnings.empty());
  for (const auto& entry : read.list.View()) EXPECT_TRUE(entry.fromIndex);
}

TEST(IndexedLibrary, SurfaceMountOnlyLibraryReads) {
  AutotraxLibrary library;
  // The names run against the slots, slot 0 holding SMD3 and slot 2 SMD1, so the expected order
  // can come only from sorting.
  for (int slot = 0; slot < 3; ++slot)
    library.Add(slot, Named(Sot23(), "SMD" + std::to_string(3 - slot)));
  Read read;
  ReadInto(read, library.Bytes());
  EXPECT_EQ(read.list.Names(), (Names{Padded("SMD1"), Padded("SMD2"), Padded("SMD3")}));
  EXPECT_EQ(Behind(read.list, "SMD2")->pads.size(), 3u);
}

TEST(IndexedLibrary, FreeDeletedAndPlaceholderSlotsGiveNothing) {
  AutotraxLibrary library;
  library.Add(3, Named(Sot23(), "GONE"));  // its records stay behind
  library.Delete(3);
  library.Placeholder(0);
  library.Placeholder(1, 0, 0);  // whatever its numbers say
  library.Add(7, Dip8());
  // The index has 200 slots, so 199 is the last one; a scan that stopped one early would lose this
  // footprint.
  library.Add(199, Named(Dip8(), "LASTSLOT"));
  Read read;
  ReadInto(read, library.Bytes());
  EXPECT_EQ(read.list.Names(), (Names{Padded("DIP8"), Padded("LASTSLOT")}));
  // Slots 0, 1 and 3 give no footprint, so the text comes from slot 7, the first that does.
  EXPECT_EQ(read.list.CurrentText(), Padded("DIP8"));

  // An index without a footprint is a valid library and must read without an exception, unlike one
  // that is cut short.
  Read empty;
  ReadInto(empty, AutotraxLibrary().Bytes());
  EXPECT_EQ(empty.list.Count(), 0u);
  EXPECT_EQ(empty.list.CurrentText(), "");
}

TEST(IndexedLibrary, TwelveCharacterNameReadTwiceIsKeptTwice) {
  AutotraxLibrary library;
  library.Add(0, Named(Dip8(), "CONNECTOR-12"));
  Read read;
  // Both names are typed entries, not index ones. The read prunes "FULLNAME1234", which fills all
  // 12 characters and so has no space, while the padded "SO8" stays. "CONNECTOR-12" has no space
  // either, but it came from an index and must survive the second read's pruning too.
  read.list.AppendEntries({Padded("SO8"), "FULLNAME1234"});
  ReadInto(read, library.Bytes());
  ReadInto(read, library.Bytes());
  EXPECT_EQ(read.list.Names(), (Names{"CONNECTOR-12", "CONNECTOR-12", Padded("SO8")}))
      << "a bare name without a space is still pruned";
  EXPECT_EQ(*Behind(read.list, "CONNECTOR-12"), Named(Dip8(), "CONNECTOR-12"));
}

TEST(IndexedLibrary, PruneKeepsIndexNamesByTheirFirstByte) {
  AutotraxLibrary library;
  // The literals are split after the hex escapes because C, D and E are hex digits too and would
  // be taken into the escape. First bytes of space, 0x01 and 0xE9 drop a name; 0x7F and a letter
  // keep it.
  const Names names = {"GOOD", " LEADING",
                       "\x01"
                       "CTRL",
                       "\xE9TOILE",
                       "\x7F"
                       "DEL"};
  for (int slot = 0; slot < static_cast<int>(names.size()); ++slot)
    library.Add(slot, Named(Footprint{}, names[static_cast<std::size_t>(slot)]));
  Read read;
  ReadInto(read, library.Bytes());
  // The 0x7F name is expected ahead of "GOOD" although 0x7F is greater than 'G' (0x47), so the
  // list's order is not that of the plain bytes.
  EXPECT_EQ(read.list.Names(), (Names{Padded("\x7F"
                                             "DEL"),
                                      Padded("GOOD")}));
  EXPECT_EQ(read.list.CurrentText(), Padded("GOOD"));
}

TEST(IndexedLibrary, DataOrderDiffersFromSlotOrder) {
  AutotraxLibrary library;
  library.Add(5, Named(Sot23(), "LATER"));
  library.Add(0, Dip8());
  // Add returns the record where the footprint begins. The alias below counts 6 primitives, not
  // records: three pads, a fill, a via and a string.
  const int shared = library.Add(2, Named(Sot23(), "EARLIER"));
  // A second slot may point at the same records.
  library.SetSlot(9, "ALIAS", 5, 6, shared);
  Read read;
  ReadInto(read, library.Bytes());
  EXPECT_EQ(read.list.Names(),
            (Names{Padded("ALIAS"), Padded("DIP8"), Padded("EARLIER"), Padded("LATER")}));
  EXPECT_EQ(read.list.CurrentText(), Padded("DIP8"));
  EXPECT_EQ(*Behind(read.list, "DIP8"), Dip8());
  EXPECT_EQ(*Behind(read.list, "LATER"), Named(Sot23(), "LATER"));
  EXPECT_EQ(*Behind(read.list, "ALIAS"), Named(Sot23(), "ALIAS"));
}

// For an IoError the message is not compared, so those cases leave it empty.
struct RefusedCase {
  const char* name;
  std::string bytes;
  int ioCode;           // 0: a FileError
  std::string message;  // what() holds it
};

// Slot 0 is sound, so a refusal must also hold back a footprint that could be read. Header and
// index fill records 0 to 400 and SOT23 takes ten, 401 to 410; record 411 is the end of the file
// and 412 lies past it. Messages count slots from 1, so slot 1 here is "index slot 2".
std::string WithSlot(std::string_view name, int length, int count, int first) {
  AutotraxLibrary library;
  library.Add(0, Sot23());
  library.SetSlot(1, name, length, count, first);
  return library.Bytes();
}

class RefusedLibrary : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedLibrary, LeavesTheListAndTextAlone) {
  const auto& c = GetParam();
  Read read;
  read.list.AppendEntries({Padded("SO8")});
  read.list.SetCurrentText("typed");
  try {
    ReadInto(read, c.bytes);
    // Does not leave the test, so the checks on the list and the text below still run.
    ADD_FAILURE() << "read";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), c.ioCode);
    EXPECT_EQ(error.fileName(), "TRAXSTD.LIB");
  } catch (const FileError& error) {
    EXPECT_EQ(c.ioCode, 0) << error.what();
    EXPECT_EQ(error.fileName(), "TRAXSTD.LIB");
    EXPECT_EQ(error.what(), c.message);
  }
  EXPECT_EQ(read.list.Names(), Names{Padded("SO8")});
  EXPECT_EQ(read.list.CurrentText(), "typed");
  EXPECT_TRUE(read.warnings.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Damage, RefusedLibrary,
    testing::Values(
        RefusedCase{"IndexCutShort", AutotraxLibrary().Bytes().substr(0, 16 + 32 * 200 - 1), 100, ""},
        RefusedCase{"HeaderOnly", AutotraxLibrary().Bytes().substr(0, 16), 100, ""},
        RefusedCase{"NameLengthZero", WithSlot("DIP14", 0, 0, 401), 0,
                    "footprint \"DIP14\" (index slot 2) has a name length of 0, not 1 to 12; "
                    "the library is damaged"},
        RefusedCase{"NameLengthThirteen", WithSlot("DIP14", 13, 0, 401), 0,
                    "footprint \"DIP14\" (index slot 2) has a name length of 13, not 1 to 12; "
                    "the library is damaged"},
        RefusedCase{"FirstRecordInsideTheIndex", WithSlot("DIP14", 5, 1, 400), 0,
                    "footprint \"DIP14\" (index slot 2) begins at record 400, inside the index; "
                    "the library is damaged"},
        RefusedCase{"FirstRecordPastTheEnd", WithSlot("DIP14", 5, 1, 401 + 11), 0,
                    "footprint \"DIP14\" (index slot 2) begins at record 412, past the end of "
                    "the file; the library is damaged"}),
    test::CaseName<RefusedCase>);
// clang-format on

struct DamagedCase {
  const char* name;
  std::string records;
  int count;
  std::string damage;
};

// Damage inside one footprint's records costs that footprint its drawing, while damage in the
// index, as in RefusedLibrary, refuses the whole file.
class DamagedRecords : public testing::TestWithParam<DamagedCase> {};

// The damaged footprint comes last in the data, so that its records may run
// past the end of the file.
TEST_P(DamagedRecords, AreListedWithoutADrawingAndTold) {
  const auto& c = GetParam();
  AutotraxLibrary library;
  library.Add(0, Dip8());
  // DIP8 takes 21 records, two for each pad and string and one for each track and arc, so these
  // begin at 401 + 21 = 422. A case that puts its fault one record further on therefore names
  // record 423.
  library.SetSlot(1, "BROKEN", 6, c.count, library.AppendRecords(c.records));
  Read read;
  ReadInto(read, library.Bytes());
  EXPECT_EQ(read.list.Names(), (Names{Padded("BROKEN"), Padded("DIP8")}));
  EXPECT_EQ(read.list.View()[0].footprint, nullptr);
  EXPECT_TRUE(read.list.View()[0].fromIndex);
  EXPECT_EQ(*Behind(read.list, "DIP8"), Dip8());
  ASSERT_EQ(read.warnings.size(), 1u);
  EXPECT_EQ(read.warnings[0].footprint, "BROKEN");
  EXPECT_EQ(cli::LibraryWarningWords(read.warnings[0]),
            "footprint \"BROKEN\" " + c.damage + "; it is listed without its drawing");
}

const std::string kTrack = test::TrackRecord({layer::kTopOverlay, 0, 0, 100, 0, 10});
// Pads and strings are two records of 16 bytes, the second being the continuation; the cases cut
// them at byte 16 to part the two.
const std::string kPad = test::PadRecords({layer::kMultiLayer, 0, 0, 60, 60, 32, 1, 0, "1"});
const std::string kString = test::StringRecords({layer::kTopOverlay, 0, 0, 60, 8, 0, "U?"});

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedRecords,
    testing::Values(
        DamagedCase{"RunPastTheEnd", kTrack + kTrack, 3, "runs past the end of the file"},
        DamagedCase{"BeginsAtTheEnd", "", 1, "runs past the end of the file"},
        DamagedCase{"ContinuationPastTheEnd", kTrack + kPad.substr(0, 16), 2,
                    "runs past the end of the file"},
        DamagedCase{"UnknownType", kTrack + std::string("\x07\x09", 2) + std::string(14, '\0'), 2,
                    "holds a record of type 9 (record 423), which is no primitive"},
        DamagedCase{"LoneContinuation", kPad.substr(16), 1,
                    "holds a record of type 4 (record 422), which is no primitive"},
        DamagedCase{"PadWithoutDesignator", kPad.substr(0, 16) + kTrack, 2,
                    "has a pad without its continuation record (record 423 is of type 5)"},
        DamagedCase{"StringWithoutText", kString.substr(0, 16) + kPad, 2,
                    "has a string without its continuation record (record 423 is of type 3)"}),
    test::CaseName<DamagedCase>);
// clang-format on

TEST(IndexedLibrary, WarningsComeOnlyFromACompletedRead) {
  AutotraxLibrary library;
  // One track where five primitives are promised would give a warning by itself; the zero name
  // length in slot 1 then refuses the library, and that warning must not get out.
  library.SetSlot(0, "BROKEN", 6, 5, library.AppendRecords(kTrack));
  library.SetSlot(1, "BAD", 0, 0, 401);
  Read read;
  EXPECT_THROW(ReadInto(read, library.Bytes()), FileError);
  EXPECT_TRUE(read.warnings.empty());
}

TEST(IndexedLibrary, ReadFromAFileAsFromMemory) {
  test::TempDir dir;
  const auto path = dir.File("smd.lib");
  AutotraxLibrary library;
  library.Add(0, Sot23());
  test::WriteBytes(path, library.Bytes());
  MemoryFootprintList list;
  NoProgress progress;
  NoLibraryWarnings warnings;
  ReadFootprintLibrary(path, list, progress, warnings);
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(*list.View()[0].footprint, Sot23());
}

TEST(FindFootprint, TakesTheNameAsTheConverterDoes) {
  AutotraxLibrary library;
  library.Add(0, Dip8());
  library.Add(1, Named(Sot23(), "SOT23 SMALL"));
  Read read;
  read.list.AppendEntries({Padded("TYPED")});
  ReadInto(read, library.Bytes());
  // The results are compared as pointers, so the search must return the list's own footprint and
  // not an equal copy.
  const auto& entries = read.list.View();
  EXPECT_EQ(FindFootprint(entries, "dip8"), Behind(read.list, "DIP8"));
  EXPECT_EQ(FindFootprint(entries, "Dip8 anything after"), Behind(read.list, "DIP8"));
  // The first word of the entry's name is enough, in either case of letters, but it must match
  // whole: "DIP" does not find "DIP8".
  EXPECT_EQ(FindFootprint(entries, "sot23"), Behind(read.list, "SOT23 SMALL"));
  EXPECT_EQ(FindFootprint(entries, "DIP"), nullptr);
  EXPECT_EQ(FindFootprint(entries, "TYPED"), nullptr) << "a bare name has no drawing";
  EXPECT_EQ(FindFootprint(entries, ""), nullptr);
}

}  // namespace
}  // namespace ferrovane
