#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "platform/file_error.h"

namespace ferrovane {

// I/O codes of the run-time library's file routines; the desktop program and
// the command-line companion show their messages.
namespace io_code {
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kFileAccessDenied = 5;
inline constexpr int kReadBeyondEndOfFile = 100;
inline constexpr int kDiskFull = 101;
inline constexpr int kInvalidNumericInput = 106;
// A system error the codes above do not cover. The system's own number, in
// cause(), is what the message shows; the code itself is negative so that it
// never equals a table code or a system number (EIO is 5 on Linux, as the
// access-denied code is).
inline constexpr int kSystemError = -1;
}  // namespace io_code

// The message the run-time library gives for an I/O code ("I/O error 42" for
// codes without a message of their own).
std::string IoMessage(int code);

// The error every file operation raises. It carries the I/O code, the message,
// the system's own error when a system call failed, and, where known, the name
// of the file the operation worked on.
class IoError : public FileError {
 public:
  // An error of the run-time library itself, with the message of its code.
  explicit IoError(int code, std::string fileName = {});
  // A failed system call: `code` is its code in the table, or
  // io_code::kSystemError, whose message is "I/O error N" with the system's
  // number N.
  IoError(int code, std::error_code cause, std::string fileName);

  int code() const noexcept { return code_; }
  // The system's error; empty for the run-time library's own errors.
  const std::error_code& cause() const noexcept { return cause_; }

 private:
  int code_;
  std::error_code cause_;
};

// Builds the I/O error for a failed system call. `cause` is errno (in the
// generic category) or, on Windows, a system error code (in the system
// category); `path` names the file, and is looked at to tell a missing folder
// from a missing file where the system does not.
IoError SystemIoError(std::error_code cause, const std::string& path);
// The same for an errno value.
IoError SystemIoError(int err, const std::string& path);
// The same for the error the last failed call of the C run-time library left:
// errno, or on Windows the system error behind it where there is one.
IoError LastSystemIoError(const std::string& path);
#ifdef _WIN32
// The same for a Windows call that failed, from GetLastError.
IoError LastWindowsIoError(const std::string& path);
#endif
// Forgets that error, before a call whose failure LastSystemIoError reports.
void ClearLastSystemError();

// True for a write into a pipe or socket whose reader has gone (EPIPE, or
// Windows' broken pipe): nobody is left to tell anything.
bool IsBrokenPipe(const IoError& error);

// The message as error boxes show it: a full stop is added when the last
// character comes after "." in character order, as letters and digits do.
std::string WithFullStop(std::string_view message);

}  // namespace ferrovane
