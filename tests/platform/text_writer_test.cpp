#include "platform/text_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "platform/byte_stream.h"
#include "platform/file.h"
#include "platform/io_error.h"
#include "support/failing_device.h"

namespace ferrovane {
namespace {

// Each test runs with the lines written in place and written behind, on the
// writer's own thread: the bytes and the failures are the same.
constexpr TextWriter::Writing kWritings[] = {TextWriter::Writing::InPlace,
                                             TextWriter::Writing::Behind};

TEST(TextWriter, EndsEveryLineWithCrLfAndKeepsBytes) {
  for (const TextWriter::Writing writing : kWritings)
    for (std::size_t bufferSize : {1, 4, 64 * 1024}) {
      MemorySink sink;
      TextWriter writer(sink, bufferSize, writing);
      writer.WriteLine("[");
      writer.WriteLine("");
      writer.WriteLine(std::string("\xE9\x00x", 3));
      writer.WriteLine("a longer line than the buffer");
      writer.Flush();
      EXPECT_EQ(sink.bytes(),
                std::string("[\r\n\r\n\xE9\x00x\r\na longer line than the buffer\r\n", 41))
          << "buffer of " << bufferSize;
    }
}

// Short lines copied sixteen bytes at a time: the bytes read past each line
// (here dots, which are replaced) must not reach the target; the lines have
// no dot before `start`, as the caller promises; buffers small enough that
// many lines fall on a flush.
TEST(TextWriter, ShortLinesAsWriteLineWritesThem) {
  std::mt19937 random(17);
  const std::string bytes = "U1..-x";
  for (const TextWriter::Writing writing : kWritings)
    for (std::size_t bufferSize : {2, 7, 18, 19, 64 * 1024}) {
      MemorySink fast;
      MemorySink plain;
      TextWriter fastWriter(fast, bufferSize, writing);
      TextWriter plainWriter(plain, bufferSize);
      for (int round = 0; round < 2000; ++round) {
        std::string text(random() % 19, 'a');
        for (char& c : text) c = bytes[random() % bytes.size()];
        const std::size_t size = text.size();
        text.append(16, '.');
        const std::string_view line(text.data(), size);
        const std::size_t start = random() % 3 == 0 ? std::string_view::npos : random() % 20;
        for (std::size_t at = 0; at < size && at < start; ++at)
          if (text[at] == '.') text[at] = '-';
        fastWriter.WriteShortLine(line, '.', '-', start);
        plainWriter.WriteLine(line, '.', '-', start);
      }
      fastWriter.Flush();
      plainWriter.Flush();
      ASSERT_EQ(fast.bytes(), plain.bytes()) << "buffer of " << bufferSize;
    }
}

// The sink takes what fits; the failure comes from the write that met the
// end, or from Flush for what was still buffered; written behind, from the
// next buffer handed on after it, or from Flush.
TEST(TextWriter, SinkFailureIsRaisedWithItsName) {
  for (const TextWriter::Writing writing : kWritings)
    for (std::size_t bufferSize : {1, 4, 64 * 1024}) {
      test::FailingSink sink(5, "out.net");
      TextWriter writer(sink, bufferSize, writing);
      try {
        writer.WriteLine("(");
        writer.WriteLine("GND");
        writer.Flush();
        ADD_FAILURE() << "a full sink took every line, buffer of " << bufferSize;
      } catch (const IoError& error) {
        EXPECT_EQ(error.code(), io_code::kDiskFull);
        EXPECT_EQ(error.fileName(), "out.net");
      }
      EXPECT_EQ(sink.bytes(), "(\r\nGN") << "buffer of " << bufferSize;
    }
}

TEST(TextWriter, FullDiskIsReportedByFlush) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no device that is always full; IoError.WindowsErrorsMapToCodes "
                  "checks that its disk-full errors give code 101";
#endif
  for (const TextWriter::Writing writing : kWritings) {
    File full = File::CreateForWriting("/dev/full");
    TextWriter writer(full, 64 * 1024, writing);
    writer.WriteLine("(");
    try {
      writer.Flush();
      FAIL() << "writing to a full disk succeeded";
    } catch (const IoError& error) {
      EXPECT_EQ(error.code(), 101);
      EXPECT_STREQ(error.what(), "Disk full");
      EXPECT_EQ(error.fileName(), "/dev/full");
    }
  }
}

// Written behind, a failure is raised once, as in place.
TEST(TextWriter, BehindRaisesAFailureOnce) {
  test::FailingSink sink(5, "out.net");
  TextWriter writer(sink, 4, TextWriter::Writing::Behind);
  writer.WriteLine("ab");
  writer.WriteLine("cd");
  EXPECT_THROW(writer.Flush(), IoError);
  EXPECT_NO_THROW(writer.Flush());
  EXPECT_EQ(sink.bytes(), "ab\r\nc");
}

}  // namespace
}  // namespace ferrovane
