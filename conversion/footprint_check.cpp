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
  chosen_.try_emplace(std::string(question.designator),
                      Chosen{std::move(name), entry ? entry->footprint.get() : nullptr});
  return answer;
}

void FootprintCheck::Pin(const PinToken& pin) {
  // Only pins the target lists: a component without a block has no answer.
  if (!options_.WriteNets || !options_.WriteComponents || pin.repeated) return;
  if (pin.dot == std::string_view::npos) return;
  const auto found = chosen_.find(pin.token.substr(0, pin.dot));
  if (found == chosen_.end()) {
    later_.push_back({std::string(pin.token), pin.dot, pin.number});
    return;
  }
  CheckPin(found->second, pin.token, pin.dot, pin.number);
}

void FootprintCheck::End() {
  for (const LaterPin& pin : later_) {
    const std::string_view token = pin.token;
    const auto found = chosen_.find(token.substr(0, pin.dot));
    // A component that no parts section holds: the source check tells.
    if (found != chosen_.end()) CheckPin(found->second, token, pin.dot, pin.line);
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
