#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ferrovane::test {

// The lines of a netlist's bytes, byte by byte, to check the text reader's
// scan for line ends against: CR, LF and CR LF each end a line, Ctrl-Z
// ends the input, and a last line without a break is a line when it holds
// anything.
inline std::vector<std::string> ReferenceLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const char c = bytes[at];
    if (c == 26) break;
    if (c == 13 || c == 10) {
      lines.push_back(line);
      line.clear();
      if (c == 13 && at + 1 < bytes.size() && bytes[at + 1] == 10) ++at;
      continue;
    }
    line += c;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace ferrovane::test
