/*
 * Sorts errno values and Windows error numbers into the same small set of io_code values, so that
 * callers report failures alike on every system. Plain switches do the work; only ENOENT needs a
 * look at the disk, through FolderExists.
 */
#include "platform/system_error_codes.h"

#include <cerrno>
#include <filesystem>

#include "platform/io_error.h"
#include "platform/native_path.h"

namespace ferrovane {

namespace {

bool FolderExists(const std::string& path) {
  try {
    const std::filesystem::path folder = NativePath(path).parent_path();
    std::error_code error;
    // A bare name such as "out.net" has an empty parent, meaning the current folder, and counts as
    // found.
    return folder.empty() || std::filesystem::is_directory(folder, error);
  } catch (const IoError&) {
    // A name that cannot be converted counts as having no folder, so the caller still gets a code.
    return false;
  }
}

}  // namespace

int IoCodeOfErrno(int err, const std::string& path) {
  switch (err) {
    case ENOENT:
      // With no folder "no/such", "no/such/out.net" gives kInvalidFilename; "in.net" gives
      // kFileNotFound. The empty path is tested first, since FolderExists would accept it.
      return path.empty() || !FolderExists(path) ? io_code::kInvalidFilename
                                                 : io_code::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
    case EILSEQ:
      return io_code::kInvalidFilename;
    case EMFILE:
    case ENFILE:
      return io_code::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return io_code::kFileAccessDenied;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return io_code::kDiskFull;
    default:
      return io_code::kSystemError;
  }
}

// No path is needed here: Windows itself tells a missing file (2) from a missing folder (3).
int IoCodeOfWindowsError(int error) {
  switch (error) {
    case 2:  // ERROR_FILE_NOT_FOUND
      return io_code::kFileNotFound;
    case 3:     // ERROR_PATH_NOT_FOUND
    case 15:    // ERROR_INVALID_DRIVE
    case 53:    // ERROR_BAD_NETPATH
    case 67:    // ERROR_BAD_NET_NAME
    case 123:   // ERROR_INVALID_NAME
    case 161:   // ERROR_BAD_PATHNAME
    case 206:   // ERROR_FILENAME_EXCED_RANGE
    case 267:   // ERROR_DIRECTORY
    case 1113:  // ERROR_NO_UNICODE_TRANSLATION
      return io_code::kInvalidFilename;
    case 4:  // ERROR_TOO_MANY_OPEN_FILES
      return io_code::kTooManyOpenFiles;
    case 5:   // ERROR_ACCESS_DENIED
    case 19:  // ERROR_WRITE_PROTECT
    case 32:  // ERROR_SHARING_VIOLATION
    case 33:  // ERROR_LOCK_VIOLATION
    case 65:  // ERROR_NETWORK_ACCESS_DENIED
      return io_code::kFileAccessDenied;
    case 38:  // ERROR_HANDLE_EOF
      return io_code::kReadBeyondEndOfFile;
    case 39:    // ERROR_HANDLE_DISK_FULL
    case 112:   // ERROR_DISK_FULL
    case 1295:  // ERROR_DISK_QUOTA_EXCEEDED
      return io_code::kDiskFull;
    default:
      return io_code::kSystemError;
  }
}

}  // namespace ferrovane
