#include "platform/replacing_file.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#include "platform/io_error.h"
#include "platform/system_calls.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace ferrovane {

namespace {

std::string TemporaryPattern(const std::string& target) {
  const auto slash = target.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  return folder + "." + base + ".XXXXXX";
}

// The new file keeps the mode of the file it replaces; a new file gets the
// mode the user's umask gives.
void SetMode(int descriptor, const std::string& target) {
#ifndef _WIN32
  struct stat info {};
  mode_t mode;
  if (::stat(target.c_str(), &info) == 0) {
    mode = info.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(descriptor, mode);
#else
  (void)descriptor;
  (void)target;
#endif
}

int CreateTemporary(std::string& pattern) {
#ifdef _WIN32
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = pattern;
    if (::_mktemp_s(name.data(), name.size() + 1) != 0) break;
    const int descriptor =
        FV_OPEN(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | FV_BINARY | FV_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) {
      pattern = name;
      return descriptor;
    }
  }
  errno = EEXIST;
  return -1;
#else
  return ::mkstemp(pattern.data());
#endif
}

bool RenameOver(const std::string& from, const std::string& to) {
#ifdef _WIN32
  return ::MoveFileExA(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

}  // namespace

ReplacingFile::ReplacingFile(std::string target)
    : target_(std::move(target)), temporary_(TemporaryPattern(target_)) {
  const int descriptor = CreateTemporary(temporary_);
  if (descriptor < 0) {
    const int err = errno;
    temporary_.clear();
    throw SystemIoError(err, target_);
  }
  file_ = File::Adopt(descriptor, target_);
  SetMode(descriptor, target_);
}

ReplacingFile::~ReplacingFile() {
  if (committed_ || temporary_.empty()) return;
  file_ = File();  // closes the temporary file before removing it
  std::remove(temporary_.c_str());
}

void ReplacingFile::Commit() {
  file_.Sync();
  file_.Close();
  if (!RenameOver(temporary_, target_)) throw SystemIoError(errno, target_);
  committed_ = true;
}

}  // namespace ferrovane
