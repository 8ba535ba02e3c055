#include "platform/file.h"

#include <cerrno>
#include <climits>
#include <utility>

#include "platform/io_error.h"
#include "platform/native_path.h"
#include "platform/system_calls.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/file.h>
#endif

namespace ferrovane {

namespace {

// One call moves at most this much, which every system accepts.
constexpr std::size_t kMaxTransfer = 1 << 30;

// Errors name `name`, which is the path itself but for temporary files.
int OpenChecked(const std::string& path, int flags, const std::string& name, int mode = 0666) {
  if (path.empty()) throw IoError(io_code::kInvalidFilename, name);
  const std::filesystem::path native = NativePath(path);
  int descriptor;
  do {
    ClearLastSystemError();
    descriptor = FV_OPEN(native.c_str(), flags | FV_BINARY | FV_CLOEXEC, mode);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) throw LastSystemIoError(name);
  return descriptor;
}

}  // namespace

File::File(int descriptor, std::string name, bool owned)
    : descriptor_(descriptor), name_(std::move(name)), owned_(owned) {}

File File::OpenForReading(const std::string& path) {
  return File(OpenChecked(path, O_RDONLY, path), path, true);
}

File File::CreateForWriting(const std::string& path) {
  return File(OpenChecked(path, O_WRONLY | O_CREAT | O_TRUNC, path), path, true);
}

#ifdef _WIN32

// Shared for deleting, unlike what the C run time opens: an interrupt's
// handler, on a thread of its own, removes a temporary file that the
// program still has open, as a POSIX system lets it.
File File::CreateNew(const std::string& path, std::string name) {
  if (path.empty()) throw IoError(io_code::kInvalidFilename, name);
  const HANDLE handle = ::CreateFileW(NativePath(path).c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw LastWindowsIoError(name);
  // No _O_TEXT: binary.
  const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
  if (descriptor < 0) {
    ::CloseHandle(handle);
    throw IoError(io_code::kTooManyOpenFiles, name);
  }
  return File(descriptor, std::move(name), true);
}

#else

File File::CreateNew(const std::string& path, std::string name) {
  // Opened first: the name must not be moved away before errors are built.
  const int descriptor = OpenChecked(path, O_WRONLY | O_CREAT | O_EXCL, name, FV_PRIVATE_MODE);
  return File(descriptor, std::move(name), true);
}

#endif

File File::OpenForOverwriting(const std::string& path) {
  return File(OpenChecked(path, O_WRONLY, path), path, true);
}

File File::StandardInput() {
#ifdef _WIN32
  ::_setmode(0, _O_BINARY);
#endif
  return File(0, "standard input", false);
}

File File::StandardOutput() {
#ifdef _WIN32
  ::_setmode(1, _O_BINARY);
#endif
  return File(1, "standard output", false);
}

File::File(File&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      name_(std::move(other.name_)),
      owned_(other.owned_) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Release();
    descriptor_ = std::exchange(other.descriptor_, -1);
    name_ = std::move(other.name_);
    owned_ = other.owned_;
  }
  return *this;
}

File::~File() { Release(); }

void File::Release() noexcept {
  if (descriptor_ >= 0 && owned_) FV_CLOSE(descriptor_);
  descriptor_ = -1;
}

std::size_t File::ReadSome(char* buffer, std::size_t size) {
  if (size > kMaxTransfer) size = kMaxTransfer;
  for (;;) {
    ClearLastSystemError();
    const auto count = FV_READ(descriptor_, buffer, static_cast<unsigned>(size));
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EINTR) throw LastSystemIoError(name_);
  }
}

void File::WriteAll(const char* data, std::size_t size) {
  while (size > 0) {
    const std::size_t chunk = size > kMaxTransfer ? kMaxTransfer : size;
    ClearLastSystemError();
    const auto count = FV_WRITE(descriptor_, data, static_cast<unsigned>(chunk));
    if (count < 0) {
      if (errno == EINTR) continue;
      throw LastSystemIoError(name_);
    }
    // A write that moves nothing would loop for ever; it means the device is full.
    if (count == 0) throw IoError(io_code::kDiskFull, name_);
    data += count;
    size -= static_cast<std::size_t>(count);
  }
}

void File::Sync() {
  ClearLastSystemError();
#ifdef _WIN32
  if (::_commit(descriptor_) != 0) throw LastSystemIoError(name_);
#else
  if (::fsync(descriptor_) != 0 && errno != EINVAL && errno != EROFS)
    throw LastSystemIoError(name_);
#endif
}

#ifdef _WIN32

std::uint64_t File::Size() const {
  const __int64 size = ::_filelengthi64(descriptor_);
  if (size < 0) throw LastSystemIoError(name_);
  return static_cast<std::uint64_t>(size);
}

void File::Lock() {
  // The whole file, held until the handle closes; other processes that lock
  // it wait, as with flock elsewhere.
  OVERLAPPED whole{};
  if (!::LockFileEx(reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor_)),
                    LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole))
    throw LastWindowsIoError(name_);
}

void File::Reserve(std::uint64_t size) {
  // The allocation size: never below the file's size, which would cut it.
  const std::uint64_t current = Size();
  FILE_ALLOCATION_INFO room{};
  room.AllocationSize.QuadPart = static_cast<LONGLONG>(size > current ? size : current);
  if (::SetFileInformationByHandle(reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor_)),
                                   FileAllocationInfo, &room, sizeof room))
    return;
  // Only a full disk counts; a file system that sets nothing aside is
  // written without the safeguard.
  const IoError error = LastWindowsIoError(name_);
  if (error.code() == io_code::kDiskFull) throw error;
}

void File::Truncate(std::uint64_t size) {
  const int err = ::_chsize_s(descriptor_, static_cast<__int64>(size));
  if (err != 0) throw SystemIoError(err, name_);
}

#else

std::uint64_t File::Size() const {
  struct stat info {};
  if (::fstat(descriptor_, &info) != 0) throw LastSystemIoError(name_);
  return static_cast<std::uint64_t>(info.st_size);
}

void File::Lock() {
  int result;
  do {
    result = ::flock(descriptor_, LOCK_EX);
  } while (result != 0 && errno == EINTR);
  if (result != 0) throw LastSystemIoError(name_);
}

void File::Reserve(std::uint64_t size) {
  if (size == 0) return;
  const auto length = static_cast<off_t>(size);
#ifdef __linux__
  // Linux sets the room aside without changing the size, so a failure
  // later leaves the file exactly as it was.
  int result;
  do {
    result = ::fallocate(descriptor_, FALLOC_FL_KEEP_SIZE, 0, length);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return;
  if (errno != EOPNOTSUPP && errno != ENOSYS) throw LastSystemIoError(name_);
#endif
  // posix_fallocate grows the file to the new size where it is longer; a
  // failure puts the old size back.
  const std::uint64_t oldSize = Size();
  const int err = ::posix_fallocate(descriptor_, 0, length);
  if (err == 0) return;
  if (err == EOPNOTSUPP || err == EINVAL) return;  // nothing to set aside with
  Truncate(oldSize);
  throw SystemIoError(err, name_);
}

void File::Truncate(std::uint64_t size) {
  if (::ftruncate(descriptor_, static_cast<off_t>(size)) != 0) throw LastSystemIoError(name_);
}

#endif

void File::Close() {
  if (descriptor_ < 0) return;
  const int descriptor = std::exchange(descriptor_, -1);
  if (!owned_) return;
  // On Linux the descriptor is gone even when close fails, so never retry.
  ClearLastSystemError();
  if (FV_CLOSE(descriptor) != 0 && errno != EINTR) throw LastSystemIoError(name_);
}

bool File::IsRegular() const {
  if (descriptor_ < 0) return false;
#ifdef _WIN32
  return ::GetFileType(reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor_))) == FILE_TYPE_DISK;
#else
  struct stat info {};
  return ::fstat(descriptor_, &info) == 0 && S_ISREG(info.st_mode);
#endif
}

bool File::IsTerminal() const {
  if (descriptor_ < 0) return false;
#ifdef _WIN32
  // Windows' _isatty answers yes for every character device, NUL included;
  // only a console has a user at it.
  DWORD mode = 0;
  return ::GetConsoleMode(reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor_)), &mode) != 0;
#else
  return FV_ISATTY(descriptor_) != 0;
#endif
}

}  // namespace ferrovane
