#pragma once

namespace ferrovane::cli {

// ferrovane-cli's exit status: the conversion completed; it stopped or failed
// (or --strict met a warning); the command line could not be used.
inline constexpr int kExitCompleted = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

}  // namespace ferrovane::cli
