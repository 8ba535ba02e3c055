#pragma once

#include <iosfwd>
#include <string_view>

namespace ferrovane::cli {

inline constexpr int kExitCompleted = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// Prints "ferrovane-cli: " and the message.
void ReportFailure(std::ostream& errors, std::string_view message);
// The same for a failure of one file: "ferrovane-cli: in.net: File not found."
void ReportFileFailure(std::ostream& errors, std::string_view fileName, std::string_view message);

}  // namespace ferrovane::cli
