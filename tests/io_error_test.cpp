/*
 * Checks how an error number becomes the code, message and file name that an IoError carries, and
 * how a message gets its closing full stop. One table builds errors straight from run-time codes;
 * the other passes errno values with a path through SystemIoError, which folds several errno
 * values into one code.
 */
#include "platform/io_error.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/test_files.h"

namespace ferrovane {
namespace {

TEST(IoError, MessagesFollowTheCodeTable) {
  const std::pair<int, const char*> table[] = {
      {2, "File not found"},        {3, "Invalid filename"},  {4, "Too many open files"},
      {5, "File access denied"},    {100, "Read beyond end of file"},
      {101, "Disk full"},           {106, "Invalid numeric input"},
      {42, "I/O error 42"},
  };
  for (const auto& [code, message] : table) {
    const IoError error(code);
    EXPECT_EQ(error.code(), code);
    EXPECT_STREQ(error.what(), message);
  }
}

TEST(IoError, SystemErrorsMapToCodes) {
  test::TempDir dir;
  const std::string inDir = dir.File("x.net");
  // The test never creates this folder, and that alone turns ENOENT from code 2 into code 3: the
  // path counts as well as the error number.
  const std::string inMissingDir = dir.File("no-such-folder/x.net");
  const struct {
    int err;
    std::string path;
    int code;
    const char* message;
  } cases[] = {
      {ENOENT, inDir, 2, "File not found"},
      {ENOENT, inMissingDir, 3, "Invalid filename"},
      {ENOTDIR, inDir, 3, "Invalid filename"},
      {ENAMETOOLONG, inDir, 3, "Invalid filename"},
      {EMFILE, inDir, 4, "Too many open files"},
      {EACCES, inDir, 5, "File access denied"},
      {EROFS, inDir, 5, "File access denied"},
      {EISDIR, inDir, 5, "File access denied"},
      {ENOSPC, inDir, 101, "Disk full"},
      // EIO shares its number with the access-denied code but not its message.
      {EIO, inDir, EIO, "I/O error 5"},
      {ENXIO, inDir, ENXIO, "I/O error 6"},
  };
  for (const auto& c : cases) {
    const IoError error = SystemIoError(c.err, c.path);
    EXPECT_EQ(error.code(), c.code) << c.err;
    EXPECT_STREQ(error.what(), c.message) << c.err;
    EXPECT_EQ(error.fileName(), c.path);
  }
}

// The last byte decides: 'd' and '2' lie above '.' (0x2E) and get a stop, while '.', '!' (0x21)
// and '-' (0x2D) get none. 0xE9 has to compare as unsigned, since a signed char would make it
// negative. An empty message stays empty.
TEST(IoError, FullStopAddedAfterCharactersAboveDot) {
  EXPECT_EQ(WithFullStop("File not found"), "File not found.");
  EXPECT_EQ(WithFullStop("I/O error 42"), "I/O error 42.");
  EXPECT_EQ(WithFullStop("Done."), "Done.");
  EXPECT_EQ(WithFullStop("Really!"), "Really!");
  EXPECT_EQ(WithFullStop("a-"), "a-");
  EXPECT_EQ(WithFullStop("caf\xE9"), "caf\xE9.");
  EXPECT_EQ(WithFullStop(""), "");
}

}  // namespace
}  // namespace ferrovane
