#include "platform/io_error.h"

#include <cerrno>
#include <sys/stat.h>

namespace ferrovane {

std::string IoMessage(int code) {
  switch (code) {
    case io_code::kFileNotFound: return "File not found";
    case io_code::kInvalidFilename: return "Invalid filename";
    case io_code::kTooManyOpenFiles: return "Too many open files";
    case io_code::kFileAccessDenied: return "File access denied";
    case io_code::kReadBeyondEndOfFile: return "Read beyond end of file";
    case io_code::kDiskFull: return "Disk full";
    case io_code::kInvalidNumericInput: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
  }
}

IoError::IoError(int code, std::string fileName)
    : IoError(code, IoMessage(code), std::move(fileName)) {}

IoError::IoError(int code, std::string message, std::string fileName)
    : std::runtime_error(std::move(message)), code_(code), fileName_(std::move(fileName)) {}

namespace {

// A missing file and a missing folder both come back as ENOENT; the folder
// case has its own code, so look whether the file's folder is there.
bool FolderExists(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return true;
  const std::string folder = slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
  struct stat info {};
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

IoError SystemIoError(int err, const std::string& path) {
  switch (err) {
    case ENOENT:
      return IoError(path.empty() || !FolderExists(path) ? io_code::kInvalidFilename
                                                         : io_code::kFileNotFound,
                     path);
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
    case EILSEQ:
      return IoError(io_code::kInvalidFilename, path);
    case EMFILE:
    case ENFILE:
      return IoError(io_code::kTooManyOpenFiles, path);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return IoError(io_code::kFileAccessDenied, path);
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return IoError(io_code::kDiskFull, path);
    default:
      // Keep the system's own number, and never let it borrow the message of
      // a table code it happens to share (EIO is 5 on Linux).
      return IoError(err, "I/O error " + std::to_string(err), path);
  }
}

std::string WithFullStop(std::string_view message) {
  std::string shown(message);
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
  return shown;
}

}  // namespace ferrovane
