#pragma once

#include <string>

namespace ferrovane {

// How a target file can be given new contents without changing what it is.
enum class Replacement {
  Create,       // no file there yet: write beside it, then rename into place
  Rename,       // a regular file of the user's own: the same
  CopyInPlace,  // a rename would change it (more hard links, another owner or
                // group, a folder the user cannot write): write elsewhere,
                // then copy into the file itself
  Direct,       // a device or a pipe: written straight
  Denied,       // a file the user may not write
};

// Looks at `path`, which is no symbolic link (follow links first).
Replacement HowToReplace(const std::string& path);

// The folder for temporary files: TMPDIR or /tmp, Windows' temporary folder.
std::string TemporaryFolder();

}  // namespace ferrovane
