#pragma once

#include <filesystem>
#include <string>

namespace ferrovane {

// File names travel through the program as text: UTF-8 on Windows, where the
// system's names are UTF-16, and the system's own bytes elsewhere. These two
// turn such a name into the system's path and back.

// Raises IoError "Invalid filename" for a name that is no valid UTF-8 on
// Windows; never fails elsewhere.
std::filesystem::path NativePath(const std::string& name);
std::string NameOf(const std::filesystem::path& path);

}  // namespace ferrovane
