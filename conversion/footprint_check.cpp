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
  std::string name = FootprintName(*answer);
  const FootprintEntry* entry = FindEntry(library_, name);
  if (!entry) {
    diagnostics_.Report({SourceProblem::FootprintNotInLibrary, component_.number,
                         Quoted(component_.line) + " is given the footprint " + Quoted(name) +
                             ", which no library read holds"});
  }
  // The source check has heard the component line asked about.
  const std::size_t place = designators_.Find(question.designator);
  if (place == DesignatorRegister::kNone) return answer;
  if (place >= chosen_.size()) chosen_.resize(place + 1);
  Chosen& chosen = chosen_[place];
  if (!chosen.given) chosen = {true, std::move(name), entry ? entry->footprint.get() : nullptr};
  return answer;
}

void FootprintCheck::Pin(const PinToken& pin) {
  // Only pins the target lists: a component without a block has no answer.
  if (!options_.WriteNets || !options_.WriteComponents || pin.repeated) return;
  if (pin.dot == std::string_view::npos) return;
  const Chosen& chosen = ChosenFor(pin.token.substr(0, pin.dot));
  if (!chosen.given) {
    later_.push_back({std::string(pin.token), pin.dot, pin.number});
    return;
  }
  CheckPin(chosen, pin.token, pin.dot, pin.number);
}

const FootprintCheck::Chosen& FootprintCheck::ChosenFor(std::string_view designator) const {
  static const Chosen none;
  const std::size_t place = designators_.Find(designator);
  return place < chosen_.size() ? chosen_[place] : none;
}

void FootprintCheck::End() {
  for (const LaterPin& pin : later_) {
    const std::string_view token = pin.token;
    const Chosen& chosen = ChosenFor(token.substr(0, pin.dot));
    // A component that no parts section holds: the source check tells.
    if (chosen.given) CheckPin(chosen, token, pin.dot, pin.line);
  }
  later_.clear();
}

void FootprintCheck::CheckPin(const Chosen& chosen, std::string_view token, std::size_t dot,
                              std::size_t line) {
  if (!chosen.footprint) return;
  const std::string_view pad = token.substr(dot + 1);
  if (chosen.footprint->HasPad(pad)) return;
  diagnostics_.Report({SourceProblem::MissingPad, line,
                       Quoted(token) + " is a pin of " + Quoted(token.substr(0, dot)) +
                           ", whose footprint " + Quoted(chosen.name) + " has no pad " +
                           Quoted(pad)});
}

}  // namespace ferrovane
