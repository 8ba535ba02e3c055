#include "conversion/source_check.h"

#include <optional>
#include <string>

#include "conversion/netlist_line.h"

namespace ferrovane {

namespace {

using namespace netlist_line;

// The "*WORD*" a line begins with: "*", a word without blanks or "*", "*".
std::optional<std::string_view> StarWord(std::string_view line) {
  if (line.size() < 3 || line[0] != '*') return std::nullopt;
  for (std::size_t at = 1; at < line.size(); ++at) {
    if (line[at] == '*') {
      if (at == 1) return std::nullopt;
      return line.substr(0, at + 1);
    }
    if (IsBlank(line[at])) return std::nullopt;
  }
  return std::nullopt;
}

// Lines that begin with a marker but are none, and "*WORD*" lines of
// sections the converter does not know. Header lines such as "*PADS-PCB*"
// and "*PADS2000*" name the format and are no sections.
std::optional<SourceProblem> StarProblem(std::string_view line) {
  const auto word = StarWord(line);
  if (!word) return std::nullopt;
  if (*word == kPartMarker || *word == kNetMarker || *word == kEndMarker)
    return line.size() > word->size() ? std::optional(SourceProblem::MarkerWithText) : std::nullopt;
  if (*word == kSignalMarker || word->starts_with("*PADS")) return std::nullopt;
  return SourceProblem::UnknownSection;
}

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

std::string_view WhatMarkerDoes(std::string_view marker) {
  if (marker == kPartMarker) return "opens the parts section";
  if (marker == kNetMarker) return "opens the nets section";
  return "ends the sections";
}

std::string_view Consequence(LinesFollowing following) {
  switch (following) {
    case LinesFollowing::Components:
      return "it and the lines that follow are read as components";
    case LinesFollowing::PinsOfOpenNet:
      return "it and the lines that follow are read as pins of the open net";
    case LinesFollowing::PassedOver:
      break;
  }
  return "it and the lines that follow are passed over";
}

}  // namespace

void SourceCheck::StarLine(std::size_t number, std::string_view line, bool known,
                           LinesFollowing following) {
  if (line == kPartMarker || line == kNetMarker) sawSection_ = true;
  if (known) return;
  const auto problem = StarProblem(line);
  if (!problem) return;
  const std::string_view word = *StarWord(line);
  std::string message = Quoted(line);
  if (*problem == SourceProblem::MarkerWithText) {
    message += " is not a section marker; only a line holding exactly " + std::string(word) + " " +
               std::string(WhatMarkerDoes(word));
  } else {
    message += " names a section that is not known here";
  }
  message += "; ";
  message += Consequence(following);
  diagnostics_->Report({*problem, number, std::move(message)});
}

void SourceCheck::PinsOutsideNet(std::size_t number, std::string_view line) {
  diagnostics_->Report({SourceProblem::PinsOutsideNet, number,
                        Quoted(line) + " is passed over: pin lines are read only inside a net, "
                                       "after a *SIGNAL* line"});
}

void SourceCheck::PinsWithoutDot(std::size_t number, std::string_view line, std::string_view pins) {
  // A "*WORD*" line read as pins has a report of its own.
  if (StarProblem(line)) return;
  std::size_t begin = 0;
  std::string_view token;
  while (begin < pins.size()) {
    const std::size_t end = SkipWord(pins, begin);
    token = pins.substr(begin, end - begin);
    if (token.find('.') == std::string_view::npos) break;
    begin = SkipBlanks(pins, end);
  }
  diagnostics_->Report({SourceProblem::PinWithoutDot, number,
                        Quoted(token) + " in " + Quoted(line) +
                            " is not a pin reference (component \".\" pin); it is written as "
                            "it is"});
}

void SourceCheck::Finish() {
  if (sawSection_) return;
  diagnostics_->Report({SourceProblem::NoSections, 0,
                        "no line holding exactly *PART* or *NET*; the target is empty"});
}

}  // namespace ferrovane
