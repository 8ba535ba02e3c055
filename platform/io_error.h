#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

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
}  // namespace io_code

// The message the run-time library gives for an I/O code ("I/O error 42" for
// codes without a message of their own).
std::string IoMessage(int code);

// The error every file operation raises. It carries the I/O code, the message
// and, where known, the name of the file the operation worked on.
class IoError : public std::runtime_error {
 public:
  explicit IoError(int code, std::string fileName = {});
  IoError(int code, std::string message, std::string fileName);

  int code() const noexcept { return code_; }
  const std::string& fileName() const noexcept { return fileName_; }

 private:
  int code_;
  std::string fileName_;
};

// Builds the I/O error for a failed system call. `err` is the errno value;
// `path` names the file, and is looked at to tell a missing folder from a
// missing file.
IoError SystemIoError(int err, const std::string& path);

// The message as error boxes show it: a full stop is added when the last
// character comes after "." in character order, as letters and digits do.
std::string WithFullStop(std::string_view message);

}  // namespace ferrovane
