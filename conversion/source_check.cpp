#include "conversion/source_check.h"

#include <string>

namespace ferrovane {

namespace {

using namespace netlist_line;

// PADS's design parameters and attributes: they hold no connections, so
// passing them over loses nothing.
bool HoldsNoConnections(std::string_view word) { return word == "*PCB*" || word == "*MISC*"; }

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

}  // namespace

void SourceCheck::Marker(std::size_t number, LineKind kind, std::string_view line) {
  EndPassedOverSection();
  switch (kind) {
    case LineKind::PartMarker:
      sawParts_ = true;
      sawSection_ = true;
      break;
    case LineKind::NetMarker:
    case LineKind::Connection:
      sawSection_ = true;
      break;
    case LineKind::Section:
      // Before the first section, headers, titles and design parameters
      // are passed over silently.
      if (sawSection_ && !HoldsNoConnections(FirstWord(line))) pending_ = {number, Quoted(line), 0};
      break;
    default:
      break;
  }
}

void SourceCheck::EndPassedOverSection() {
  if (pending_.line == 0) return;
  if (pending_.lines != 0) {
    const bool one = pending_.lines == 1;
    Report(SourceProblem::PassedOverSection, pending_.line,
           pending_.text + " opens a section that is not read here; its " +
               (one ? std::string("line is") : std::to_string(pending_.lines) + " lines are") +
               " passed over");
  }
  pending_ = {};
}

void SourceCheck::SignalOutsideNets(std::size_t number, std::string_view line) {
  Report(SourceProblem::SignalOutsideNets, number,
         Quoted(line) +
             " is passed over: a net opens only in a nets section, after *NET* or "
             "*CONNECTION*");
}

void SourceCheck::Component(std::size_t number, std::string_view line) {
  const std::string_view designator = Designator(line);
  const std::size_t before = designators_.Declare(designator, number);
  if (before == 0) return;
  Report(SourceProblem::DuplicateDesignator, number,
         Quoted(line) + " gives the designator " + Quoted(designator) +
             " a second time (first on line " + std::to_string(before) +
             "); both components are written");
}

void SourceCheck::PinsOutsideNet(std::size_t number, std::string_view line) {
  Report(SourceProblem::PinsOutsideNet, number,
         Quoted(line) +
             " is passed over: pin lines are read only inside a net, after a *SIGNAL* "
             "line");
}

void SourceCheck::PinsWithoutDot(std::size_t number, std::string_view line, std::string_view pins) {
  std::size_t begin = 0;
  std::string_view token;
  while (begin < pins.size()) {
    const std::size_t end = SkipWord(pins, begin);
    token = pins.substr(begin, end - begin);
    if (token.find('.') == std::string_view::npos) break;
    begin = SkipBlanks(pins, end);
  }
  Report(SourceProblem::PinWithoutDot, number,
         Quoted(token) + " in " + Quoted(line) +
             " is not a pin reference (component \".\" pin); it is written as it is");
}

void SourceCheck::Finish() {
  EndPassedOverSection();
  if (!sawSection_) {
    Report(SourceProblem::NoSections, 0,
           "no *PART*, *NET* or *CONNECTION* line; the target is empty");
    return;
  }
  // Only a file with a parts section says which components there are.
  if (!sawParts_) return;
  for (const auto& unknown : designators_.Unknowns()) {
    Report(SourceProblem::UnknownComponent, unknown.line,
           Quoted(unknown.pin) + " is a pin of " + Quoted(unknown.designator) +
               ", which no parts section holds");
  }
}

}  // namespace ferrovane
