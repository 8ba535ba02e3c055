#pragma once

#include <string>

#include "platform/file.h"

namespace ferrovane {

// Writes the new contents of a file into a temporary file in the same folder
// and puts it in place only on Commit, so a run that stops or fails leaves
// the old file as it was and no temporary file behind.
class ReplacingFile {
 public:
  // `target` must be a regular file or not exist; errors name it.
  explicit ReplacingFile(std::string target);
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile();

  File& file() { return file_; }
  const std::string& temporaryPath() const { return temporary_; }

  // Makes the written bytes durable, closes and renames over the target.
  void Commit();

 private:
  std::string target_;
  std::string temporary_;
  File file_;
  bool committed_ = false;
};

}  // namespace ferrovane
