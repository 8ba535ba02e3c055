#pragma once

#include <string>

namespace ferrovane {

// How a target is given new contents without changing what it is.
enum class Replacement {
  Rename,       // a regular file of the user's own, or none yet: the result
                // is written beside it and renamed over it
  CopyInPlace,  // a rename would change it (more hard links, another owner or
                // group, a folder the user cannot write, a file mounted on
                // its own, attributes that cannot be copied): the result is
                // written elsewhere, then copied into the file itself
  Direct,       // a device, a pipe or the caller's stream: written as it is
                // converted
  Held,         // the same, but the result is held in a temporary file and
                // written only on completion
};

// Looks at `path`, which is no symbolic link (follow links first). A file the
// user may not write raises "File access denied" naming `name`, the name the
// user gave.
Replacement HowToReplace(const std::string& path, const std::string& name);

// The folder for temporary files: TMPDIR or /tmp, Windows' temporary folder.
std::string TemporaryFolder();

}  // namespace ferrovane
