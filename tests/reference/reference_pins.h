#pragma once

#include <string>
#include <string_view>

namespace ferrovane::test {

// The pin loop written the plain way, position by position, to check the
// reader's pin tokens against: pass over spaces and tabs; while the
// position is before the last character, take the characters up to the next
// space or tab (dots becoming dashes) as one line, then pass over the blanks
// after it. Counts the tokens without a dot into `undotted`. The Append form
// adds the lines to `written`.
inline void AppendReferencePinLines(std::string& written, std::string_view line,
                                    std::size_t* undotted = nullptr) {
  const auto blank = [&line](std::size_t at) { return line[at] == ' ' || line[at] == '\t'; };
  std::size_t i = 0;
  if (undotted) *undotted = 0;
  for (;;) {
    while (i < line.size() && blank(i)) ++i;
    if (i + 1 >= line.size()) break;
    bool dot = false;
    for (; i < line.size() && !blank(i); ++i) {
      dot = dot || line[i] == '.';
      written += line[i] == '.' ? '-' : line[i];
    }
    written += "\r\n";
    if (undotted && !dot) ++*undotted;
  }
}

inline std::string ReferencePinLines(std::string_view line, std::size_t* undotted = nullptr) {
  std::string written;
  AppendReferencePinLines(written, line, undotted);
  return written;
}

}  // namespace ferrovane::test
