#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace ferrovane {

// A failure that belongs to a file, and to one of its lines where line() is
// not 0. The message, what(), does not repeat the file's name: whoever shows
// the error puts the name in front ("map.txt: line 2: ...").
class FileError : public std::runtime_error {
 public:
  FileError(std::string fileName, std::size_t line, const std::string& message)
      : std::runtime_error(message), fileName_(std::move(fileName)), line_(line) {}

  // Empty where the failure is known by no file.
  const std::string& fileName() const noexcept { return fileName_; }
  std::size_t line() const noexcept { return line_; }

 private:
  std::string fileName_;
  std::size_t line_;
};

}  // namespace ferrovane
