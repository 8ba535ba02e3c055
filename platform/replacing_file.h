#pragma once

#include <string>

#include "platform/file.h"

namespace ferrovane {

// Writes the new contents of a file into a temporary file and puts them in
// place only on Commit, so a run that stops or fails leaves the old file as
// it was and no temporary file behind.
class ReplacingFile {
 public:
  enum class Way {
    Rename,  // the temporary file is beside the target and renamed over it
    Copy,    // it is in the system's temporary folder and copied into the
             // target, which keeps its links, owner and mode
  };

  // `target` must be a regular file or not exist; errors name it.
  explicit ReplacingFile(std::string target, Way way = Way::Rename);
  // Copies into `stream` (standard output) on Commit; errors name `name`.
  ReplacingFile(ByteSink& stream, std::string name);
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile();

  File& file() { return file_; }
  const std::string& temporaryPath() const { return temporary_; }

  // Makes the written bytes durable, closes and renames over the target, or
  // copies them into it.
  void Commit();

 private:
  void CopyInto(ByteSink& destination);

  std::string target_;
  Way way_;
  ByteSink* stream_ = nullptr;
  std::string temporary_;
  File file_;
  bool committed_ = false;
};

}  // namespace ferrovane
