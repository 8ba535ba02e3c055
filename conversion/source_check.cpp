#include "conversion/source_check.h"

#include <string>

#include "conversion/pads_line.h"

namespace ferrovane {

namespace {

using namespace pads_line;

// PADS's design parameters and attributes: they hold no connections, so
// passing them over loses nothing.
bool HoldsNoConnections(std::string_view word) { return word == "*PCB*" || word == "*MISC*"; }

}  // namespace

void SourceCheck::Marker(SectionMarker marker, std::string_view line, std::size_t number) {
  EndPassedOverSection();
  switch (marker) {
    case SectionMarker::Parts:
      sawParts_ = true;
      sawSection_ = true;
      break;
    case SectionMarker::Nets:
    case SectionMarker::Connections:
      sawSection_ = true;
      break;
    case SectionMarker::Other:
      // Before the first section, headers, titles and design parameters
      // are passed over silently.
      if (sawSection_ && !HoldsNoConnections(FirstWord(line)))
        pending_ = {number, std::string(line), 0};
      break;
    case SectionMarker::End:
      break;
  }
}

void SourceCheck::EndPassedOverSection() {
  if (pending_.line == 0) return;
  if (pending_.lines != 0)
    Report(SourceProblem::PassedOverSection, pending_.line, {std::move(pending_.text)},
           pending_.lines);
  pending_ = {};
}

void SourceCheck::PassedOver(PassedOverLine why, std::string_view line, std::size_t number) {
  switch (why) {
    case PassedOverLine::InOtherSection:
      if (pending_.line != 0 && SkipBlanks(line, 0) != line.size()) ++pending_.lines;
      break;
    case PassedOverLine::SignalOutsideNets:
      Report(SourceProblem::SignalOutsideNets, number, {std::string(line)});
      break;
    case PassedOverLine::PinsOutsideNet:
      if (!options_.WriteNets) break;
      Report(SourceProblem::PinsOutsideNet, number, {std::string(line)});
      break;
  }
}

bool SourceCheck::Component(const ComponentLine& component) {
  const std::size_t before = designators_.Declare(component.designator, component.number);
  if (before != 0) {
    Report(SourceProblem::DuplicateDesignator, component.number,
           {std::string(component.line), std::string(component.designator)}, before);
  }
  const std::string_view footprint = DecalFootprint(component.decal);
  if (options_.SplitDecals && footprint.size() != component.decal.size()) {
    Report(SourceProblem::DecalWithBlank, component.number,
           {std::string(component.line), std::string(component.decal), std::string(footprint)});
  }
  return true;
}

// lepton writes "*SIGNAL* " with nothing after it for unconnected pins; the
// net is written all the same, with an empty name line.
void SourceCheck::NetOpened(std::string_view name, std::string_view line, std::size_t number) {
  if (!options_.WriteNets || !name.empty()) return;
  Report(SourceProblem::UnnamedNet, number, {std::string(line)});
}

void SourceCheck::Undotted(std::string_view token, std::string_view line, std::size_t number) {
  if (undottedLine_ != number) {
    // Once a line, at its first such token.
    undottedLine_ = number;
    Report(SourceProblem::PinWithoutDot, number, {std::string(token), std::string(line)});
  }
}

void SourceCheck::End() {
  EndPassedOverSection();
  if (!sawSection_) {
    Report(SourceProblem::NoSections, 0, {});
    return;
  }
  // Only a file with a parts section says which components there are.
  if (!sawParts_) return;
  for (const auto& unknown : designators_.Unknowns()) {
    Report(SourceProblem::UnknownComponent, unknown.line,
           {unknown.pin, std::string(unknown.designator)});
  }
}

}  // namespace ferrovane
