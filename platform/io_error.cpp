#include "platform/io_error.h"

#include <cerrno>
#include <cstdlib>

#include "platform/system_error_codes.h"

#ifdef _WIN32
#include <windows.h>
#endif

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
    : FileError(std::move(fileName), 0, IoMessage(code)), code_(code) {}

IoError::IoError(int code, std::error_code cause, std::string fileName)
    : FileError(std::move(fileName), 0, MessageOf(code, cause)), code_(code), cause_(cause) {}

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

#ifdef _WIN32
IoError LastWindowsIoError(const std::string& path) {
  return SystemIoError(std::error_code(static_cast<int>(::GetLastError()), std::system_category()),
                       path);
}
#endif

void ClearLastSystemError() {
  errno = 0;
#ifdef _WIN32
  _doserrno = 0;
#endif
}

bool IsBrokenPipe(const IoError& error) {
  const std::error_code& cause = error.cause();
  if (cause == std::errc::broken_pipe) return true;
#ifdef _WIN32
  // ERROR_BROKEN_PIPE, and ERROR_NO_DATA for a pipe being closed.
  if (cause.category() == std::system_category())
    return cause.value() == 109 || cause.value() == 232;
#endif
  return false;
}

std::string WithFullStop(std::string_view message) {
  std::string shown(message);
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
  return shown;
}

}  // namespace ferrovane
