#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "reference/reference_pins.h"

namespace ferrovane::test {

struct ReferenceOptions {
  bool components = true;
  bool nets = true;
  bool decals = false;
};

// The answer to " Choose package for " and the component line; none stops.
using ReferenceChooser = std::function<std::optional<std::string>(const std::string& prompt)>;

struct ReferenceResult {
  std::string target;  // every line ending in CR LF
  bool stopped = false;
};

// The whole conversion written the plain way, line by line and word by
// word, to check the converter against: the first word of a line picks
// markers, remarks, "*SIGNAL*" and passed-over sections; component lines
// ask and write eight lines; pin lines go through the plain pin loop, and
// in a *CONNECTION* section each pin line is written once per net.
inline ReferenceResult ReferenceConvert(const std::vector<std::string_view>& lines,
                                        ReferenceOptions options, const ReferenceChooser& choose) {
  enum { None, Parts, Nets, End, PassedOver } section = None;
  bool pairs = false, open = false;
  std::set<std::string, std::less<>> seen;
  ReferenceResult result;
  const auto write = [&result](std::string_view text) {
    result.target.append(text);
    result.target += "\r\n";
  };
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  const auto wordAt = [&blank](std::string_view line, std::size_t at) {
    while (at < line.size() && blank(line[at])) ++at;
    std::size_t end = at;
    while (end < line.size() && !blank(line[end])) ++end;
    return line.substr(at, end - at);
  };
  const auto close = [&] {
    if (open) write(")");
    open = false;
  };
  std::string pins;
  for (const std::string_view line : lines) {
    std::size_t wordEnd = 0;
    while (wordEnd < line.size() && !blank(line[wordEnd])) ++wordEnd;
    const std::string_view word = line.substr(0, wordEnd);
    const bool star = !line.empty() && line[0] == '*';
    if (star && word == "*REMARK*") continue;
    if (star && word == "*SIGNAL*") {
      if (section == Nets && options.nets) {
        close();
        write("(");
        write(line.size() > 8 ? wordAt(line, 8) : std::string_view());
        open = true;
        seen.clear();
      }
      continue;
    }
    if (word == "*PART*") {
      close();
      section = Parts;
    } else if (word == "*NET*" || word == "*CONNECTION*") {
      section = Nets;
      pairs = word == "*CONNECTION*";
    } else if (word == "*END*") {
      section = End;
    } else if (star && word.size() >= 3 && word.back() == '*') {
      close();
      section = PassedOver;
    } else if (section == Parts && options.components && !line.empty()) {
      const std::string_view partType = wordAt(line, word.size());
      const auto answer = choose(" Choose package for " + std::string(line));
      if (!answer) {
        result.stopped = true;
        return result;
      }
      std::string footprint = answer->substr(0, answer->find(' '));
      for (char& c : footprint)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      write("[");
      write(word);
      write(footprint);
      write(options.decals ? partType.substr(0, partType.find('@')) : partType);
      write("");
      write("");
      write("");
      write("]");
    } else if (section == Nets && options.nets && open) {
      pins.clear();
      AppendReferencePinLines(pins, line);
      for (std::size_t at = 0; at < pins.size();) {
        const std::size_t end = pins.find('\r', at);
        const std::string_view pin = std::string_view(pins).substr(at, end - at);
        if (!pairs || seen.emplace(pin).second) write(pin);
        at = end + 2;
      }
    }
  }
  close();
  return result;
}

}  // namespace ferrovane::test
