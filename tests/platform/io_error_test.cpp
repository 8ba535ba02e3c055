/*
 * Checks the error type behind file failures: its code, its message, the file it names and the
 * system error kept as its cause. Errors built from a plain code have no cause, while
 * SystemIoError maps an errno value or a std::error_code and keeps the original beside the result.
 * Errors outside the mapping share kSystemError, so only the message and the cause still tell them
 * apart. The mapping of Windows error numbers is tested on every system, but the tests that need
 * Windows' own error category or file sharing are built only there.
 */
#include "platform/io_error.h"

#include <gtest/gtest.h>

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/file.h"
#include "platform/system_error_codes.h"
#include "support/test_files.h"

namespace ferrovane {
namespace {

TEST(IoError, MessagesFollowTheCodeTable) {
  // clang-format off
  const std::pair<int, const char*> table[] = {
      {2, "File not found"},        {3, "Invalid filename"},  {4, "Too many open files"},
      {5, "File access denied"},    {100, "Read beyond end of file"},
      {101, "Disk full"},           {106, "Invalid numeric input"},
      {42, "I/O error 42"},
  };
  // clang-format on
  for (const auto& [code, message] : table) {
    const IoError error(code);
    EXPECT_EQ(error.code(), code);
    EXPECT_STREQ(error.what(), message);
    EXPECT_FALSE(error.cause()) << "the run-time library's own error has no system cause";
  }
}

TEST(IoError, SystemErrorsMapToCodes) {
  test::TempDir dir;
  const std::string inDir = dir.File("x.net");
  // ENOENT gives code 2 when only the file is missing, but 3 when its folder is missing too, so
  // this path must lie in a folder that does not exist.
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
      // EIO shares its number with the access-denied code but neither its
      // code nor its message.
      {EIO, inDir, io_code::kSystemError, "I/O error 5"},
      {ENXIO, inDir, io_code::kSystemError, "I/O error 6"},
  };
  for (const auto& c : cases) {
    const IoError error = SystemIoError(c.err, c.path);
    EXPECT_EQ(error.code(), c.code) << c.err;
    EXPECT_STREQ(error.what(), c.message) << c.err;
    // The cause keeps the number that went in, even where several share a code: EACCES, EROFS and
    // EISDIR all become 5 but remain distinct here.
    EXPECT_EQ(error.cause(), std::error_code(c.err, std::generic_category()));
    EXPECT_EQ(error.fileName(), c.path);
  }
}

// Windows' system error codes, checked on every system since the mapping is
// plain numbers.
TEST(IoError, WindowsErrorsMapToCodes) {
  const std::pair<int, int> cases[] = {
      {2, io_code::kFileNotFound},          // ERROR_FILE_NOT_FOUND
      {3, io_code::kInvalidFilename},       // ERROR_PATH_NOT_FOUND
      {123, io_code::kInvalidFilename},     // ERROR_INVALID_NAME
      {4, io_code::kTooManyOpenFiles},      // ERROR_TOO_MANY_OPEN_FILES
      {5, io_code::kFileAccessDenied},      // ERROR_ACCESS_DENIED
      {32, io_code::kFileAccessDenied},     // ERROR_SHARING_VIOLATION
      {33, io_code::kFileAccessDenied},     // ERROR_LOCK_VIOLATION
      {38, io_code::kReadBeyondEndOfFile},  // ERROR_HANDLE_EOF
      {39, io_code::kDiskFull},             // ERROR_HANDLE_DISK_FULL
      {112, io_code::kDiskFull},            // ERROR_DISK_FULL
      {21, io_code::kSystemError},          // ERROR_NOT_READY
      {1117, io_code::kSystemError},        // ERROR_IO_DEVICE
  };
  // The function takes the bare number and needs no Windows header. Several numbers may share a
  // code, as 39 and 112 do for a full disk, and unmapped ones such as 21 fall back to
  // kSystemError.
  for (const auto& [windowsError, code] : cases)
    EXPECT_EQ(IoCodeOfWindowsError(windowsError), code) << windowsError;
}

#ifdef _WIN32
TEST(IoError, WindowsErrorOutsideTheTableShowsItsNumber) {
  const IoError error = SystemIoError(std::error_code(21, std::system_category()), "a.net");
  EXPECT_EQ(error.code(), io_code::kSystemError);
  // The message shows the system's number, 21, and not the value of kSystemError.
  EXPECT_STREQ(error.what(), "I/O error 21");
  EXPECT_EQ(error.cause().value(), 21);
}

// Sharing modes are Windows' own: a file another program holds open without
// sharing cannot be opened, and the C library's EACCES hides which of
// several reasons it was.
TEST(IoError, FileHeldOpenElsewhereIsAccessDeniedWithItsCause) {
  test::TempDir dir;
  const std::string path = dir.File("held.net");
  test::WriteBytes(path, "*PART*\r\n");
  // A share mode of 0 refuses every other open while this handle lives, even from the same
  // process. The handle is closed before the test ends, because the temporary folder cannot be
  // removed while the file is held.
  HANDLE held = ::CreateFileW(test::PathOf(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  // Without the handle the open below would succeed and the test would prove nothing, so it stops
  // here.
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  try {
    File::OpenForReading(path);
    ADD_FAILURE() << "a file held open without sharing was opened";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), io_code::kFileAccessDenied);
    EXPECT_STREQ(error.what(), "File access denied");
    EXPECT_EQ(error.cause(), std::error_code(32, std::system_category()))
        << "ERROR_SHARING_VIOLATION";
  }
  ::CloseHandle(held);
}
#endif

TEST(IoError, FullStopAddedAfterCharactersAboveDot) {
  EXPECT_EQ(WithFullStop("File not found"), "File not found.");
  EXPECT_EQ(WithFullStop("I/O error 42"), "I/O error 42.");
  EXPECT_EQ(WithFullStop("Done."), "Done.");
  EXPECT_EQ(WithFullStop("Really!"), "Really!");
  EXPECT_EQ(WithFullStop("a-"), "a-");
  // The byte 0xE9 counts as above '.', which holds only if it is compared as unsigned; as a signed
  // char it would be negative and get no stop.
  EXPECT_EQ(WithFullStop("caf\xE9"), "caf\xE9.");
  EXPECT_EQ(WithFullStop(""), "");
}

}  // namespace
}  // namespace ferrovane
