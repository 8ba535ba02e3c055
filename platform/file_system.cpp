/*
 * Resolves symbolic links one hop at a time and compares files by identity, converting names to
 * native paths on the way in.
 */
#include "platform/file_system.h"

#include <filesystem>

#include "platform/io_error.h"
#include "platform/native_path.h"

namespace ferrovane {

namespace fs = std::filesystem;

std::string FollowLinks(const std::string& path) {
  fs::path current;
  try {
    current = NativePath(path);
  } catch (const IoError&) {
    return path;
  }
  // The same bound as Linux's, so a loop of links ends.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    // A missing path is no symlink either, so a dangling link yields the name it points to.
    if (!fs::is_symlink(fs::symlink_status(current, error))) return NameOf(current);
    const fs::path target = fs::read_symlink(current, error);
    if (error) return NameOf(current);
    // A relative target counts from the link's own folder: a/link pointing to ../b becomes a/../b.
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  throw SystemIoError(std::make_error_code(std::errc::too_many_symbolic_link_levels), path);
}

bool SameFile(const std::string& first, const std::string& second) {
  try {
    std::error_code error;
    const bool same = fs::equivalent(NativePath(first), NativePath(second), error);
    return !error && same;
  } catch (const IoError&) {
    return false;
  }
}

}  // namespace ferrovane
