/*
 * Converts file names between the program's text and the system's path type, with one pair of
 * functions for Windows and one for the rest.
 */
#include "platform/native_path.h"

#include "platform/io_error.h"

namespace ferrovane {

#ifdef _WIN32

std::filesystem::path NativePath(const std::string& name) {
  try {
    // The char8_t string makes the path decode UTF-8; plain char would be read in the active code
    // page.
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
  } catch (const std::exception&) {
    // Bytes that are no UTF-8 name no file Windows could hold.
    throw IoError(io_code::kInvalidFilename, name);
  }
}

std::string NameOf(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

#else

std::filesystem::path NativePath(const std::string& name) { return name; }

std::string NameOf(const std::filesystem::path& path) { return path.string(); }

#endif

}  // namespace ferrovane
