#pragma once

#include <string>

#include "platform/file.h"

namespace ferrovane {

// Gives `file`, a new file about to be renamed over `target`, what the target
// is beyond its bytes: its group, its mode and its extended attributes, the
// access ACL among them, so that nothing widens or is lost. Where no target
// exists yet, the mode a new file gets from the umask. Answers false when any
// of it cannot be given (the file system keeps no such attribute, or the user
// may not set it): the target must then be written in place. Windows keeps
// only a read-only mark, and a read-only file is not replaced at all.
bool GiveIdentityOf(const std::string& target, File& file);

}  // namespace ferrovane
