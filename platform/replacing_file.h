#pragma once

#include <string>

#include "platform/byte_stream.h"
#include "platform/file.h"
#include "platform/replacement.h"

namespace ferrovane {

// Where a result goes that is to replace a target only once it is complete.
// The bytes go into a temporary file, created private to the user, and are
// put in place on Commit; a run that stops or fails leaves the old target as
// it was and no temporary file behind. Devices, pipes and streams that are
// not held are written straight, since they cannot be taken back.
class ReplacingFile {
 public:
  // `name` is a file name; symbolic links are followed to the file they name,
  // and errors name the file. A loop of links, a folder and a file the user
  // may not write are refused before anything is made.
  static ReplacingFile ForTarget(const std::string& name, bool hold = false);
  // The caller's stream (standard output), written straight, or held until
  // Commit when `hold`; errors name `name`.
  static ReplacingFile ForStream(ByteSink& stream, std::string name, bool hold);

  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile();

  Replacement replacement() const { return replacement_; }
  ByteSink& bytes();
  // The temporary file, while it exists; empty where there is none.
  const std::string& temporaryPath() const { return temporary_; }

  // Puts the written bytes in place: makes them durable, gives the
  // temporary file the target's mode and attributes and renames it over the
  // target; or copies them into the target itself, with the room for them
  // set aside first, under the target's lock, and with interrupts held until
  // the copy is done; or into the held stream.
  void Commit();

 private:
  ReplacingFile(Replacement replacement, std::string target, ByteSink* stream);
  void RenameOrCopy();

  Replacement replacement_;
  std::string target_;
  ByteSink* stream_;  // Direct and Held: the caller's stream, or direct_
  File direct_;       // a device or pipe named by the target
  std::string temporary_;
  File file_;
  bool renamed_ = false;
};

}  // namespace ferrovane
