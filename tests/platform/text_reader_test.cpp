#include "platform/text_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

#include "platform/byte_stream.h"
#include "platform/file.h"
#include "platform/io_error.h"
#include "platform/processors.h"
#include "support/case_name.h"
#include "support/failing_device.h"
#include "support/test_files.h"

namespace ferrovane {
namespace {

std::vector<std::string> ReadAll(TextReader& source) {
  std::vector<std::string> lines;
  std::string_view line;
  while (source.ReadLine(line)) {
    lines.emplace_back(line);
    EXPECT_EQ(source.lineNumber(), lines.size()) << "empty lines count too";
    // The bytes after the line can be read, as the pin scan reads them,
    // whether the line lies in the buffer or was put together across it;
    // the sanitizer builds stop here if they cannot.
    const std::string past(line.data() + line.size(), TextReader::kReadablePastLine);
    EXPECT_EQ(past.size(), TextReader::kReadablePastLine);
  }
  EXPECT_FALSE(source.ReadLine(line)) << "the input stays ended";
  EXPECT_EQ(source.lineNumber(), lines.size()) << "the end is no line";
  return lines;
}

struct SplitCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

class TextReaderSplit : public testing::TestWithParam<SplitCase> {};

constexpr TextReader::Reading kReadings[] = {TextReader::Reading::InPlace,
                                             TextReader::Reading::Ahead};

// Every case is read with buffers of several sizes, in place and ahead, so
// that a CR LF or a Ctrl-Z falling on a buffer boundary is covered too.
TEST_P(TextReaderSplit, SplitsLines) {
  for (const TextReader::Reading reading : kReadings) {
    for (std::size_t bufferSize : {1, 2, 3, 7, 64 * 1024}) {
      MemorySource bytes(GetParam().bytes);
      TextReader reader(bytes, bufferSize, {}, reading);
      EXPECT_EQ(ReadAll(reader), GetParam().lines)
          << "buffer of " << bufferSize << (reading == TextReader::Reading::Ahead ? ", ahead" : "");
    }
  }
}

using Lines = std::vector<std::string>;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    LineRules, TextReaderSplit,
    testing::Values(
        SplitCase{"Empty", "", {}},
        SplitCase{"CrLf", "ab\r\ncd\r\n", Lines{"ab", "cd"}},
        SplitCase{"BareCr", "ab\rcd\r", Lines{"ab", "cd"}},
        SplitCase{"BareLf", "ab\ncd\n", Lines{"ab", "cd"}},
        SplitCase{"LfCrIsTwoBreaks", "ab\n\rcd", Lines{"ab", "", "cd"}},
        SplitCase{"CrCrLf", "ab\r\r\ncd", Lines{"ab", "", "cd"}},
        SplitCase{"EmptyLines", "\r\n\r\nx\r\n\r\n", Lines{"", "", "x", ""}},
        SplitCase{"NoFinalBreak", "ab\r\ncd", Lines{"ab", "cd"}},
        SplitCase{"CtrlZEndsInput", "ab\r\ncd\x1a" "ef\r\ngh\r\n", Lines{"ab", "cd"}},
        SplitCase{"CtrlZAtLineStart", "ab\r\n\x1a" "cd\r\n", Lines{"ab"}},
        SplitCase{"CtrlZFirst", "\x1a" "ab", {}},
        SplitCase{"EightBitBytes", std::string("\xE9\xFF\x01\x00z\r\n", 7),
                  Lines{std::string("\xE9\xFF\x01\x00z", 5)}}),
    test::CaseName<SplitCase>);
// clang-format on

// Splitting byte by byte, to check the reader's sixteen-byte scan against.
std::vector<std::string> PlainSplit(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool any = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == 26) break;
    if (c == 13 || c == 10) {
      lines.push_back(line);
      line.clear();
      any = false;
      if (c == 13 && i + 1 < bytes.size() && bytes[i + 1] == 10) ++i;
      continue;
    }
    line += c;
    any = true;
  }
  if (any) lines.push_back(line);
  return lines;
}

TEST(TextReader, MatchesAPlainSplitOnRandomText) {
  std::mt19937 random(26);
  const char alphabet[] = {'a', 'b', ' ', '.', 13, 10, 26, '\xE9'};
  for (int round = 0; round < 3000; ++round) {
    std::string bytes(random() % 200, 'a');
    for (char& c : bytes) c = alphabet[random() % (round % 2 ? 6 : 8)];
    MemorySource source(bytes);
    TextReader reader(source, 1 + random() % 40, {}, kReadings[round % 2]);
    ASSERT_EQ(ReadAll(reader), PlainSplit(bytes)) << round;
  }
}

TEST(TextReader, LongLineIsReadWhole) {
  const std::string longLine(6 * 1024 * 1024, 'x');
  const std::string bytes = "a\r\n" + longLine + "\r\nb";
  for (const TextReader::Reading reading : kReadings) {
    MemorySource source(bytes);
    TextReader reader(source, 64 * 1024, {}, reading);
    EXPECT_EQ(ReadAll(reader), (Lines{"a", longLine, "b"}));
  }
}

// Bytes without a line end that never end, as /dev/zero gives them.
class EndlessSource final : public ByteSource {
 public:
  std::size_t ReadSome(char* buffer, std::size_t size) override {
    std::memset(buffer, 'x', size);
    return size;
  }
};

class TextReaderRead : public testing::TestWithParam<TextReader::Reading> {};

TEST_P(TextReaderRead, LineWithNoEndIsRefusedAtItsNumber) {
  MemorySource start("a\r\nb\r\n");
  EndlessSource endless;
  // Two lines, then an endless third.
  class Joined final : public ByteSource {
   public:
    Joined(ByteSource& first, ByteSource& second) : first_(first), second_(second) {}
    std::size_t ReadSome(char* buffer, std::size_t size) override {
      if (const std::size_t read = first_.ReadSome(buffer, size)) return read;
      return second_.ReadSome(buffer, size);
    }

   private:
    ByteSource& first_;
    ByteSource& second_;
  } bytes(start, endless);
  TextReader reader(bytes, 64 * 1024, "in.net", GetParam());
  std::string_view line;
  ASSERT_TRUE(reader.ReadLine(line));
  ASSERT_TRUE(reader.ReadLine(line));
  try {
    reader.ReadLine(line);
    FAIL() << "a line without end was read";
  } catch (const FileError& error) {
    EXPECT_EQ(error.fileName(), "in.net");
    EXPECT_EQ(error.line(), 3u);
    EXPECT_STREQ(error.what(), "The line is longer than 64 MiB, which no text netlist holds");
  }
}

// A failure of the source comes where the reading met it, after every line
// read before it.
TEST_P(TextReaderRead, ReadFailureComesAfterTheLinesBeforeIt) {
  test::FailingSource bytes("a\r\nb\r\nc", "in.net");
  TextReader reader(bytes, 2, "in.net", GetParam());
  std::string_view line;
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "a");
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "b");
  EXPECT_THROW(reader.ReadLine(line), IoError) << "the last line is unfinished when it fails";
}

// A reader left before the end stops reading there, however much is left;
// it does not wait for the source to end.
TEST(TextReader, ReaderAheadLeftBeforeTheEndStops) {
  EndlessSource endless;
  TextReader reader(endless, 1024, {}, TextReader::Reading::Ahead);
}

INSTANTIATE_TEST_SUITE_P(InPlaceAndAhead, TextReaderRead, testing::ValuesIn(kReadings),
                         [](const testing::TestParamInfo<TextReader::Reading>& reading) {
                           return reading.param == TextReader::Reading::Ahead ? "Ahead" : "InPlace";
                         });

// A line of exactly the limit is still a line.
TEST(TextReader, LineOfTheLimitIsRead) {
  const std::string bytes(TextReader::kMaxLineLength, 'x');
  MemorySource source(bytes);
  TextReader reader(source);
  std::string_view line;
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line.size(), TextReader::kMaxLineLength);
}

// A file on disk is read ahead only where there are processors for the
// reading thread; either way its lines are the same.
TEST(TextReader, FileIsReadAheadWithProcessorsForIt) {
  test::TempDir dir;
  const auto path = dir.File("in.net");
  test::WriteBytes(path, "*PART*\r\nU1 7400\n");
  File file = File::OpenForReading(path);
  EXPECT_TRUE(file.IsRegular());
  TextReader reader = LinesOf(file, path);
  EXPECT_EQ(reader.readsAhead(), ProcessorsToRunOn() >= kProcessorsForHelpers);
  EXPECT_EQ(ReadAll(reader), (Lines{"*PART*", "U1 7400"}));
#ifdef __linux__
  // One processor to run on, as taskset -c 0 gives.
  cpu_set_t all;
  ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (!CPU_ISSET(cpu, &all)) continue;
    CPU_SET(cpu, &one);
    break;
  }
  ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(ProcessorsToRunOn(), 1u);
  File again = File::OpenForReading(path);
  EXPECT_FALSE(LinesOf(again, path).readsAhead());
  ASSERT_EQ(::sched_setaffinity(0, sizeof all, &all), 0);
#endif
}

TEST(TextReader, ReadsAFileAndNamesItInErrors) {
  test::TempDir dir;
  const auto path = dir.File("in.net");
  test::WriteBytes(path, "*PART*\r\nU1 7400\n");
  File file = File::OpenForReading(path);
  TextReader reader(file);
  EXPECT_EQ(ReadAll(reader), (Lines{"*PART*", "U1 7400"}));

  try {
    File::OpenForReading(dir.File("missing.net"));
    FAIL() << "a missing file opened";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), 2);
    EXPECT_STREQ(error.what(), "File not found");
    EXPECT_TRUE(error.cause()) << "the system's own error travels with it";
    EXPECT_EQ(error.fileName(), dir.File("missing.net"));
  }
}

TEST(TextReader, FolderGivesAccessDenied) {
  test::TempDir dir;
  try {
    File folder = File::OpenForReading(dir.path().string());
    TextReader reader(folder);
    std::string_view line;
    reader.ReadLine(line);
    FAIL() << "a folder was read as a file";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), 5);
  }
}

}  // namespace
}  // namespace ferrovane
