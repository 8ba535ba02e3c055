#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace ferrovane {

// A text of up to kLongestShortText bytes as its own 64-bit key: the bytes,
// and its size plus one in the top byte, so that no key is 0, which tables
// keep for an empty slot, and texts of different sizes never share one.
// Designators and pad designators are nearly all this short, and a table of
// such keys compares them without looking at their bytes again.
inline constexpr std::size_t kLongestShortText = 7;

inline std::uint64_t ShortTextKey(std::string_view text) {
  const auto load4 = [](const char* bytes) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, 4);
    return std::uint64_t{word};
  };
  const auto byte = [](char c) { return std::uint64_t{static_cast<unsigned char>(c)}; };
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  std::uint64_t word = 0;
  if (size >= 4) {
    // Two overlapping halves, the second without the bytes the first has.
    word = load4(bytes) | load4(bytes + size - 4) >> (8 * (8 - size)) << 32;
  } else if (size > 0) {
    word = byte(bytes[0]) | byte(bytes[size / 2]) << 8 | byte(bytes[size - 1]) << 16;
  }
  return word | static_cast<std::uint64_t>(size + 1) << 56;
}

}  // namespace ferrovane
