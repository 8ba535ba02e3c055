#pragma once

#include <string>
#include <string_view>

namespace ferrovane::test {

// The pin loop written the plain way, position by position, to check the
// converter's fast pin writer against: starting at the first character,
// while the position is before the last character, take the characters up
// to the next space (dots becoming dashes) as one line, then move past it.
inline std::string ReferencePinLines(std::string_view line) {
  std::string written;
  std::size_t i = 0;
  while (i + 1 < line.size()) {
    std::size_t end = line.find(' ', i);
    if (end == std::string_view::npos) end = line.size();
    for (std::size_t k = i; k < end; ++k) written += line[k] == '.' ? '-' : line[k];
    written += "\r\n";
    i = end + 1;
  }
  return written;
}

}  // namespace ferrovane::test
