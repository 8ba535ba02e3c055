#include "platform/file_identity.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace ferrovane {

#ifdef _WIN32

bool GiveIdentityOf(const std::string&, File&) { return true; }

#else

namespace {

// Every extended attribute the user can read, by the xattr calls themselves
// rather than a library for ACLs: an access ACL is the attribute
// system.posix_acl_access.
bool CopyExtendedAttributes(const std::string& target, int descriptor) {
  ssize_t size = ::listxattr(target.c_str(), nullptr, 0);
  if (size < 0) return errno == ENOTSUP;  // a file system without them
  std::string names(static_cast<std::size_t>(size), '\0');
  if (size > 0) size = ::listxattr(target.c_str(), names.data(), names.size());
  if (size < 0) return false;
  names.resize(static_cast<std::size_t>(size));
  std::string value;
  for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
    const char* name = names.c_str() + at;
    const ssize_t length = ::getxattr(target.c_str(), name, nullptr, 0);
    if (length < 0) return false;
    value.resize(static_cast<std::size_t>(length));
    if (::getxattr(target.c_str(), name, value.data(), value.size()) != length) return false;
    if (::fsetxattr(descriptor, name, value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool GiveIdentityOf(const std::string& target, File& file) {
  const int descriptor = file.descriptor();
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0)
    return errno == ENOENT && ::fchmod(descriptor, NewFileMode()) == 0;
  struct stat own {};
  if (::fstat(descriptor, &own) != 0) return false;
  // A folder that hands its group to new files may give another one.
  if (own.st_gid != info.st_gid && ::fchown(descriptor, static_cast<uid_t>(-1), info.st_gid) != 0)
    return false;
  // The mode before the ACL, which sets the group's bits to its mask.
  if (::fchmod(descriptor, info.st_mode & 07777) != 0) return false;
  return CopyExtendedAttributes(target, descriptor);
}

#endif

}  // namespace ferrovane
