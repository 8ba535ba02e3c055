#pragma once

#include <string>

namespace ferrovane {

// The I/O code of the table for a failed system call, or io_code::kSystemError
// where the table has none.

// `err` is an errno value. A missing file and a missing folder both come back
// as ENOENT, so `path` is looked at to tell the two apart.
int IoCodeOfErrno(int err, const std::string& path);
// `error` is a Windows system error code, as GetLastError gives it. Plain
// numbers, so that the mapping is checked on every system.
int IoCodeOfWindowsError(int error);

}  // namespace ferrovane
