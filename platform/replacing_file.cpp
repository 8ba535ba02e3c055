#include "platform/replacing_file.h"

#include <filesystem>
#include <random>

#include "platform/io_error.h"
#include "platform/native_path.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace ferrovane {

namespace fs = std::filesystem;

namespace {

// ".out.net.k3v9qz" beside "out.net": hidden on Linux, and in the same folder
// so that the rename stays on one file system.
std::string TemporaryName(const std::string& target, std::mt19937& random) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix(6, 'x');
  for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
  const fs::path path = NativePath(target);
  return NameOf(path.parent_path() / ("." + NameOf(path.filename()) + "." + suffix));
}

File CreateTemporary(const std::string& target, std::string& temporary) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0;; ++attempt) {
    temporary = TemporaryName(target, random);
    try {
      return File::CreateNew(temporary, target);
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
  // std::filesystem::rename answers EIO for most of Windows' errors; the
  // system's own error tells a sharing violation from a full disk.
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

ReplacingFile::ReplacingFile(std::string target)
    : target_(std::move(target)), file_(CreateTemporary(target_, temporary_)) {
  KeepPermissions(temporary_, target_);
}

ReplacingFile::~ReplacingFile() {
  if (committed_ || temporary_.empty()) return;
  file_ = File();  // closes the temporary file before removing it
  std::error_code ignored;
  fs::remove(NativePath(temporary_), ignored);
}

void ReplacingFile::Commit() {
  file_.Sync();
  file_.Close();
  RenameOver(temporary_, target_);
  committed_ = true;
}

}  // namespace ferrovane
