#include "platform/text_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/byte_stream.h"
#include "platform/file.h"
#include "platform/io_error.h"
#include "support/failing_device.h"

namespace ferrovane {
namespace {

TEST(TextWriter, EndsEveryLineWithCrLfAndKeepsBytes) {
  for (std::size_t bufferSize : {1, 4, 64 * 1024}) {
    MemorySink sink;
    TextWriter writer(sink, bufferSize);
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

// The sink takes what fits; the failure comes from the write that met the
// end, or from Flush for what was still buffered.
TEST(TextWriter, SinkFailureIsRaisedWithItsName) {
  for (std::size_t bufferSize : {1, 4, 64 * 1024}) {
    test::FailingSink sink(5, "out.net");
    TextWriter writer(sink, bufferSize);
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
  File full = File::CreateForWriting("/dev/full");
  TextWriter writer(full);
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

}  // namespace
}  // namespace ferrovane
