#pragma once

#include <string>

namespace ferrovane {

// The path a chain of symbolic links ends at; the path itself when it is no
// link. A link to a file that does not exist yet still gives that file; a
// loop of links raises the system's error for it, naming `path`.
std::string FollowLinks(const std::string& path);

// True when both paths exist and name the same file (by links or hard links).
bool SameFile(const std::string& first, const std::string& second);

}  // namespace ferrovane
