#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/autotrax_writer.h"
#include "conversion/pads_line.h"
#include "conversion/pin_token_scan.h"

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

// The whole conversion in one plain loop over the lines, to check the
// reader, its events and the writer against: it takes lines apart with the
// reader's own word rules (conversion/pads_line.h) and makes footprint names
// as the writer does, and states the rest itself: the section each first
// word opens, which lines ask and write a component block, which open,
// close and fill a net block, and that in a *CONNECTION* section each pin
// line is written once per net.
inline ReferenceResult ReferenceConvert(const std::vector<std::string_view>& lines,
                                        ReferenceOptions options, const ReferenceChooser& choose) {
  using namespace pads_line;
  enum { None, Parts, Nets, End, PassedOver } section = None;
  bool pairs = false, open = false;
  std::set<std::string, std::less<>> seen;
  ReferenceResult result;
  const auto write = [&result](std::string_view text) {
    result.target.append(text);
    result.target += "\r\n";
  };
  const auto close = [&] {
    if (open) write(")");
    open = false;
  };
  std::string pin;
  for (const std::string_view line : lines) {
    const std::string_view word = FirstWord(line);
    const bool star = !line.empty() && line[0] == '*';
    if (star && word == kRemarkMarker) continue;
    if (star && word == kSignalMarker) {
      if (section == Nets && options.nets) {
        close();
        write("(");
        write(NetName(line));
        open = true;
        seen.clear();
      }
      continue;
    }
    if (word == kPartMarker) {
      close();
      section = Parts;
    } else if (word == kNetMarker || word == kConnectionMarker) {
      section = Nets;
      pairs = word == kConnectionMarker;
    } else if (word == kEndMarker) {
      section = End;
    } else if (star && word.size() >= 3 && word.back() == '*') {
      close();
      section = PassedOver;
    } else if (section == Parts && options.components && !line.empty()) {
      const PartWords part = SplitPartLine(line);
      const auto answer = choose(" Choose package for " + std::string(line));
      if (!answer) {
        result.stopped = true;
        return result;
      }
      write("[");
      write(part.designator);
      write(FootprintName(*answer));
      write(options.decals ? SplitPartType(part.partType).name : part.partType);
      write("");
      write("");
      write("");
      write("]");
    } else if (section == Nets && options.nets && open) {
      // The plain scan, which the conversion's fast one is checked against.
      pin_token_scan::Plain(line, [&](std::string_view token, std::size_t) {
        pin.clear();
        for (const char c : token) pin += c == '.' ? '-' : c;
        if (!pairs || seen.emplace(pin).second) write(pin);
      });
    }
  }
  close();
  return result;
}

}  // namespace ferrovane::test
