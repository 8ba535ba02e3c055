#include "platform/replacing_file.h"

#include <filesystem>
#include <memory>
#include <random>

#include "platform/file_identity.h"
#include "platform/file_system.h"
#include "platform/interrupt_cleanup.h"
#include "platform/io_error.h"
#include "platform/native_path.h"
#include "platform/signals.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

namespace ferrovane {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCopyBlock = 64 * 1024;

// ".out.net.k3v9qz" in `folder`: hidden on Linux.
std::string TemporaryName(const fs::path& folder, const std::string& base, std::mt19937& random) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix(6, 'x');
  for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
  return NameOf(folder / NativePath("." + base + "." + suffix));
}

// A new file in `folder`; errors name `errorName`, or the file itself when
// that is empty.
File CreateTemporary(const fs::path& folder, const std::string& base, const std::string& errorName,
                     std::string& temporary) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0;; ++attempt) {
    temporary = TemporaryName(folder, base, random);
    try {
      // An interrupt waits until it knows what to remove.
      const HeldInterrupts held;
      File file = File::CreateNew(temporary, errorName.empty() ? temporary : errorName);
      RemoveOnInterrupt(temporary);
      return file;
    } catch (const IoError&) {
      // Another file took the name; anything else is the target's failure.
      std::error_code ignored;
      if (attempt == 100 || !fs::exists(NativePath(temporary), ignored)) {
        temporary.clear();
        throw;
      }
    }
  }
}

// Beside the target, so that the rename stays on one file system.
File CreateBeside(const std::string& target, std::string& temporary) {
  const fs::path path = NativePath(target);
  return CreateTemporary(path.parent_path(), NameOf(path.filename()), target, temporary);
}

// In the system's temporary folder, for a result that is copied.
File CreatePrivate(std::string& temporary) {
  return CreateTemporary(NativePath(TemporaryFolder()), "ferrovane", {}, temporary);
}

void CopyBytes(File& from, ByteSink& to) {
  std::unique_ptr<char[]> buffer(new char[kCopyBlock]);
  while (const std::size_t size = from.ReadSome(buffer.get(), kCopyBlock))
    to.WriteAll(buffer.get(), size);
}

// The target stays the same file, with its links, owner and mode. Before
// its first byte changes, the lock keeps other writers out and the room for
// the new bytes is set aside, so that a full disk leaves it whole; from then
// on interrupts wait until it holds every new byte.
void CopyIntoPlace(const std::string& from, const std::string& target) {
  File written = File::OpenForReading(from);
  File file = File::OpenForOverwriting(target);
  file.Lock();
  const std::uint64_t size = written.Size();
  HeldInterrupts held;
  file.Reserve(size);
  CopyBytes(written, file);
  file.Truncate(size);
  file.Sync();
  file.Close();
  // Closed while interrupts wait: Windows removes no file that is open.
  written.Close();
}

// False where the target is busy as a mount point of its own (a file bound
// onto another): it can only be written in place.
bool RenameOver(const std::string& from, const std::string& to) {
#ifdef _WIN32
  // Windows' own error, mapped by its table, keeps a sharing violation apart
  // from a full disk, and the move is on the disk when the call returns.
  if (!::MoveFileExW(NativePath(from).c_str(), NativePath(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    throw LastWindowsIoError(to);
  return true;
#else
  std::error_code error;
  fs::rename(NativePath(from), NativePath(to), error);
  if (error == std::errc::device_or_resource_busy) return false;
  if (error) throw SystemIoError(error.value(), to);
  return true;
#endif
}

}  // namespace

ReplacingFile ReplacingFile::ForTarget(const std::string& name, bool hold) {
  const std::string path = FollowLinks(name);
  const Replacement replacement = HowToReplace(path, name);
  if (replacement == Replacement::Direct && hold)
    return ReplacingFile(Replacement::Held, path, nullptr);
  return ReplacingFile(replacement, path, nullptr);
}

ReplacingFile ReplacingFile::ForStream(ByteSink& stream, std::string name, bool hold) {
  return ReplacingFile(hold ? Replacement::Held : Replacement::Direct, std::move(name), &stream);
}

ReplacingFile::ReplacingFile(Replacement replacement, std::string target, ByteSink* stream)
    : replacement_(replacement), target_(std::move(target)), stream_(stream) {
  const bool straight = replacement_ == Replacement::Direct || replacement_ == Replacement::Held;
  if (straight && !stream_) {
    direct_ = File::CreateForWriting(target_);
    stream_ = &direct_;
  }
  if (replacement_ == Replacement::Rename) file_ = CreateBeside(target_, temporary_);
  if (replacement_ == Replacement::CopyInPlace || replacement_ == Replacement::Held)
    file_ = CreatePrivate(temporary_);
}

ReplacingFile::~ReplacingFile() {
  if (temporary_.empty()) return;
  const HeldInterrupts held;
  RemoveOnInterrupt({});
  if (renamed_) return;
  file_ = File();  // closes the temporary file before removing it
  std::error_code ignored;
  fs::remove(NativePath(temporary_), ignored);
}

ByteSink& ReplacingFile::bytes() {
  return replacement_ == Replacement::Direct ? *stream_ : static_cast<ByteSink&>(file_);
}

void ReplacingFile::Commit() {
  switch (replacement_) {
    case Replacement::Direct:
      direct_.Close();
      return;
    case Replacement::Held: {
      file_.Close();
      File written = File::OpenForReading(temporary_);
      CopyBytes(written, *stream_);
      direct_.Close();
      return;
    }
    case Replacement::CopyInPlace:
      file_.Close();
      CopyIntoPlace(temporary_, target_);
      return;
    case Replacement::Rename:
      RenameOrCopy();
      return;
  }
}

void ReplacingFile::RenameOrCopy() {
  file_.Sync();
  const bool same = GiveIdentityOf(target_, file_);
  file_.Close();
  if (same && RenameOver(temporary_, target_)) {
    renamed_ = true;
    return;
  }
  replacement_ = Replacement::CopyInPlace;
  CopyIntoPlace(temporary_, target_);
}

}  // namespace ferrovane
