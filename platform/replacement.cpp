/*
 * Chooses how a target is to be overwritten from what stands at its path now: its kind, its hard
 * links and, outside Windows, its owner and folder. The checks change nothing on disk. `path` is
 * what gets examined, while `name` is what an access-denied error carries.
 */
#include "platform/replacement.h"

#include <filesystem>
#include <system_error>

#include "platform/io_error.h"
#include "platform/native_path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ferrovane {

#ifdef _WIN32

Replacement HowToReplace(const std::string& path, const std::string& name) {
  const std::wstring native = NativePath(path).wstring();
  const DWORD attributes = ::GetFileAttributesW(native.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return Replacement::Rename;
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))
    throw IoError(io_code::kFileAccessDenied, name);
  // Access 0 asks for metadata alone, and full sharing keeps this handle from blocking others.
  HANDLE handle =
      ::CreateFileW(native.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return Replacement::Rename;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = ::GetFileInformationByHandle(handle, &info) != 0;
  const DWORD type = ::GetFileType(handle);
  ::CloseHandle(handle);
  if (type != FILE_TYPE_DISK) return Replacement::Direct;
  // A rename would part this path from its other hard links, which would keep the old bytes.
  return known && info.nNumberOfLinks > 1 ? Replacement::CopyInPlace : Replacement::Rename;
}

#else

namespace {

std::string FolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A bare "out.txt" has an empty parent path, which means the working folder.
  return folder.empty() ? std::string(".") : folder.string();
}

}  // namespace

Replacement HowToReplace(const std::string& path, const std::string& name) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Replacement::Rename;
  if (S_ISDIR(info.st_mode)) throw IoError(io_code::kFileAccessDenied, name);
  if (!S_ISREG(info.st_mode)) return Replacement::Direct;
  // Asked with the effective user, as the open that writes it will be.
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
    throw IoError(io_code::kFileAccessDenied, name);
  const bool ownFile = info.st_uid == ::geteuid() && info.st_gid == ::getegid();
  // Renaming over a file needs write and search permission on its folder, whatever the file's own
  // mode allows.
  const bool writableFolder =
      ::faccessat(AT_FDCWD, FolderOf(path).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
  // Writing in place keeps the inode, and with it the links, owner and group.
  if (info.st_nlink > 1 || !ownFile || !writableFolder) return Replacement::CopyInPlace;
  return Replacement::Rename;
}

#endif

std::string TemporaryFolder() {
  std::error_code error;
  const auto folder = std::filesystem::temp_directory_path(error);
  return error ? std::string(".") : NameOf(folder);
}

}  // namespace ferrovane
