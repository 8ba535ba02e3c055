#include "platform/io_error.h"

#include <cerrno>
#include <cstdlib>

#include "platform/system_error_codes.h"

namespace ferrovane {

std::string IoMessage(int code) {
  switch (code) {
    case io_code::kFileNotFound:
      return "File not found";
    case io_code::kInvalidFilename:
      return "Invalid filename";
    case io_code::kTooManyOpenFiles:
      return "Too many open files";
    case io_code::kFileAccessDenied:
      return "File access denied";
    case io_code::kReadBeyondEndOfFile:
      return "Read beyond end of file";
    case io_code::kDiskFull:
      return "Disk full";
    case io_code::kInvalidNumericInput:
      return "Invalid numeric input";
    default:
      return "I/O error " + std::to_string(code);
  }
}

namespace {

std::string MessageOf(int code, const std::error_code& cause) {
  // Outside the table the system's own number is shown, and never the message
  // of a table code it happens to share.
  return code == io_code::kSystemError ? "I/O error " + std::to_string(cause.value())
                                       : IoMessage(code);
}

}  // namespace

IoError::IoError(int code, std::string fileName)
    : std::runtime_error(IoMessage(code)), code_(code), fileName_(std::move(fileName)) {}

IoError::IoError(int code, std::error_code cause, std::string fileName)
    : std::runtime_error(MessageOf(code, cause)),
      code_(code),
      cause_(cause),
      fileName_(std::move(fileName)) {}

IoError SystemIoError(std::error_code cause, const std::string& path) {
#ifdef _WIN32
  if (cause.category() == std::system_category())
    return IoError(IoCodeOfWindowsError(cause.value()), cause, path);
#endif
  return IoError(IoCodeOfErrno(cause.value(), path), cause, path);
}

IoError SystemIoError(int err, const std::string& path) {
  return SystemIoError(std::error_code(err, std::generic_category()), path);
}

IoError LastSystemIoError(const std::string& path) {
#ifdef _WIN32
  // The C run-time library keeps the system's error beside its errno value,
  // which folds several of them into one (a sharing violation and a missing
  // permission are both EACCES).
  if (_doserrno != 0)
    return SystemIoError(std::error_code(int(_doserrno), std::system_category()), path);
#endif
  return SystemIoError(errno, path);
}

void ClearLastSystemError() {
  errno = 0;
#ifdef _WIN32
  _doserrno = 0;
#endif
}

std::string WithFullStop(std::string_view message) {
  std::string shown(message);
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
  return shown;
}

}  // namespace ferrovane
