#include "platform/replacing_file.h"

#include <filesystem>
#include <memory>
#include <random>

#include "platform/io_error.h"
#include "platform/native_path.h"
#include "platform/replacement.h"

#ifdef _WIN32
#include <windows.h>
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
      return File::CreateNew(temporary, errorName.empty() ? temporary : errorName);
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

// The new file keeps the permissions of the file it replaces. Windows keeps
// only a read-only mark, and a read-only file is not replaced at all.
void KeepPermissions(const std::string& temporary, const std::string& target) {
#ifndef _WIN32
  std::error_code error;
  const fs::file_status status = fs::status(NativePath(target), error);
  if (!error && fs::exists(status))
    fs::permissions(NativePath(temporary), status.permissions(), error);
#else
  (void)temporary;
  (void)target;
#endif
}

void RenameOver(const std::string& from, const std::string& to) {
#ifdef _WIN32
  // Windows' own error, mapped by its table, keeps a sharing violation apart
  // from a full disk, and the move is on the disk when the call returns.
  if (!::MoveFileExW(NativePath(from).c_str(), NativePath(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    throw SystemIoError(std::error_code(static_cast<int>(::GetLastError()), std::system_category()),
                        to);
#else
  std::error_code error;
  fs::rename(NativePath(from), NativePath(to), error);
  if (error) throw SystemIoError(error.value(), to);
#endif
}

}  // namespace

ReplacingFile::ReplacingFile(std::string target, Way way)
    : target_(std::move(target)),
      way_(way),
      file_(way_ == Way::Rename ? CreateBeside(target_, temporary_) : CreatePrivate(temporary_)) {
  if (way_ == Way::Rename) KeepPermissions(temporary_, target_);
}

ReplacingFile::ReplacingFile(ByteSink& stream, std::string name)
    : target_(std::move(name)),
      way_(Way::Copy),
      stream_(&stream),
      file_(CreatePrivate(temporary_)) {}

ReplacingFile::~ReplacingFile() {
  if (committed_ || temporary_.empty()) return;
  file_ = File();  // closes the temporary file before removing it
  std::error_code ignored;
  fs::remove(NativePath(temporary_), ignored);
}

void ReplacingFile::Commit() {
  if (way_ == Way::Rename) {
    file_.Sync();
    file_.Close();
    RenameOver(temporary_, target_);
    committed_ = true;
    return;
  }
  file_.Close();
  if (stream_) {
    CopyInto(*stream_);
    return;
  }
  // Emptied and written again, the target stays the same file.
  File target = File::CreateForWriting(target_);
  CopyInto(target);
  target.Sync();
  target.Close();
}

void ReplacingFile::CopyInto(ByteSink& destination) {
  File written = File::OpenForReading(temporary_);
  std::unique_ptr<char[]> buffer(new char[kCopyBlock]);
  while (const std::size_t size = written.ReadSome(buffer.get(), kCopyBlock))
    destination.WriteAll(buffer.get(), size);
}

}  // namespace ferrovane
