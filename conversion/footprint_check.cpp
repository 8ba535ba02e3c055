/*
 * Turns each answer of the chooser into a number, the footprint's place in given_ plus one, and
 * files it under the designator's place in the register. A pin then goes from its designator's
 * place to that number and on to the pads. Pins that come before their number exists wait in
 * later_ until End, when the answers are in.
 */
#include "conversion/footprint_check.h"

#include "conversion/autotrax_writer.h"
#include "library/footprint_library.h"

namespace ferrovane {

bool FootprintCheck::Component(const ComponentLine& component) {
  component_ = component;
  return true;
}

std::optional<std::string> FootprintCheck::ChooseFootprint(const FootprintQuestion& question) {
  std::optional<std::string> answer = next_.ChooseFootprint(question);
  // Stopped: no block is written, so there is nothing to check.
  if (!answer) return answer;
  const std::uint32_t given = GivenOf(FootprintName(*answer));
  const Given& footprint = given_[given - 1];
  // Checked for each answer, not for each new name: three components given one unknown footprint
  // make three reports.
  if (!footprint.held) {
    const SourceProblem problem = SourceProblem::FootprintNotInLibrary;
    diagnostics_.Report(
        {problem, component_.number,
         diagnostics_.NeedsMessage(problem)
             ? std::vector<std::string>{std::string(component_.line), footprint.name}
             : std::vector<std::string>()});
  }
  // The source check has heard the component line asked about.
  const std::size_t place = designators_.Find(question.designator);
  // kNone must not reach the resize: kNone + 1 wraps to 0, which would empty givenTo_.
  if (place == DesignatorRegister::kNone) return answer;
  if (place >= givenTo_.size()) givenTo_.resize(place + 1, 0);
  if (givenTo_[place] == 0) givenTo_[place] = given;
  return answer;
}

std::uint32_t FootprintCheck::GivenOf(std::string name) {
  // The number is taken before given_ grows, so the first name gets 1 and 0 stays free to mean no
  // footprint.
  const auto [known, added] =
      givenByName_.try_emplace(name, static_cast<std::uint32_t>(given_.size() + 1));
  if (!added) return known->second;
  const FootprintEntry* entry = FindEntry(library_, name);
  Given& footprint = given_.emplace_back();
  footprint.name = std::move(name);
  footprint.held = entry != nullptr;
  if (entry && entry->footprint) footprint.pads.emplace(*entry->footprint);
  // Pushed for a footprint without pads too, as padsOf_ must stay one element longer than given_
  // for the numbers to fit both.
  padsOf_.push_back(footprint.pads ? &*footprint.pads : nullptr);
  return known->second;
}

void FootprintCheck::Later(std::string_view token, std::size_t dot, std::size_t line) {
  later_.push_back({std::string(token), dot, line});
}

void FootprintCheck::End() {
  for (const LaterPin& pin : later_) {
    const std::string_view token = pin.token;
    // For "U1.14" the dot is at 2: "U1" is looked up here, and "14" among the pads below. A kNone
    // lies past the end of givenTo_ and so counts as not given.
    const std::size_t place = designators_.Find(token.substr(0, pin.dot));
    const std::uint32_t given = place < givenTo_.size() ? givenTo_[place] : 0;
    // A component that no parts section holds: the source check tells.
    if (given == 0) continue;
    // The pin is held here, with no bytes after it to read: Holds, not
    // HoldsRead.
    const PadIndex* const pads = padsOf_[given];
    if (pads && !pads->Holds(token.substr(pin.dot + 1)))
      MissingPad(given, token, pin.dot, pin.line);
  }
  later_.clear();
}

void FootprintCheck::MissingPad(std::uint32_t given, std::string_view token, std::size_t dot,
                                std::size_t line) {
  const SourceProblem problem = SourceProblem::MissingPad;
  // Without a message to show, the report carries only the problem and the line, and no strings
  // are built.
  if (!diagnostics_.NeedsMessage(problem)) return diagnostics_.Report({problem, line, {}});
  diagnostics_.Report({problem,
                       line,
                       {std::string(token), std::string(token.substr(0, dot)),
                        given_[given - 1].name, std::string(token.substr(dot + 1))}});
}

}  // namespace ferrovane
