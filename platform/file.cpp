#include "platform/file.h"

#include <cerrno>
#include <climits>
#include <utility>

#include "platform/io_error.h"
#include "platform/native_path.h"
#include "platform/system_calls.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace ferrovane {

namespace {

// One call moves at most this much, which every system accepts.
constexpr std::size_t kMaxTransfer = 1 << 30;

// Errors name `name`, which is the path itself but for temporary files.
int OpenChecked(const std::string& path, int flags, const std::string& name) {
  if (path.empty()) throw IoError(io_code::kInvalidFilename, name);
  const std::filesystem::path native = NativePath(path);
  int descriptor;
  do {
    ClearLastSystemError();
    descriptor = FV_OPEN(native.c_str(), flags | FV_BINARY | FV_CLOEXEC, 0666);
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

File File::CreateNew(const std::string& path, std::string name) {
  // Opened first: the name must not be moved away before errors are built.
  const int descriptor = OpenChecked(path, O_WRONLY | O_CREAT | O_EXCL, name);
  return File(descriptor, std::move(name), true);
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

void File::Close() {
  if (descriptor_ < 0) return;
  const int descriptor = std::exchange(descriptor_, -1);
  if (!owned_) return;
  // On Linux the descriptor is gone even when close fails, so never retry.
  ClearLastSystemError();
  if (FV_CLOSE(descriptor) != 0 && errno != EINTR) throw LastSystemIoError(name_);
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
