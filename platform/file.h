#pragma once

#include <cstdint>
#include <string>

#include "platform/byte_stream.h"

namespace ferrovane {

// A file opened by descriptor, in binary mode, released when the object goes.
// Every operation is checked at once and raises IoError naming the file.
class File final : public ByteSource, public ByteSink {
 public:
  static File OpenForReading(const std::string& path);
  // Creates the file, or empties an existing one, for writing.
  static File CreateForWriting(const std::string& path);
  // Creates a file that must not exist yet, which only its owner may read or
  // write (mode 0600); `name` is what errors show.
  static File CreateNew(const std::string& path, std::string name);
  // Opens an existing file for writing, keeping what it holds.
  static File OpenForOverwriting(const std::string& path);
  // The process's standard streams; closing them leaves the descriptor open.
  static File StandardInput();
  static File StandardOutput();

  // A closed file, which owns nothing.
  File() = default;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() override;

  std::size_t ReadSome(char* buffer, std::size_t size) override;
  void WriteAll(const char* data, std::size_t size) override;
  // Makes what was written durable before the file is renamed into place.
  void Sync();
  std::uint64_t Size() const;
  // Waits until no other process holds the file's lock, then holds it until
  // the file is closed: two writers of one file take turns.
  void Lock();
  // Sets aside room on the disk for `size` bytes, so that writing that much
  // later cannot meet a full disk; the file's contents and size stay as they
  // are. Raises "Disk full" when there is no such room.
  void Reserve(std::uint64_t size);
  // Cuts the file to `size` bytes.
  void Truncate(std::uint64_t size);
  // Closes the descriptor; a failure here (the last write-out) is reported
  // like any write failure.
  void Close();

  bool IsTerminal() const;
  // A file on a disk, not a pipe, a device or a folder.
  bool IsRegular() const;
  // The system's descriptor, for the platform's own calls; -1 when closed.
  int descriptor() const noexcept { return descriptor_; }
  const std::string& name() const noexcept { return name_; }

 private:
  File(int descriptor, std::string name, bool owned);
  void Release() noexcept;

  int descriptor_ = -1;
  std::string name_;
  bool owned_ = true;
};

}  // namespace ferrovane
