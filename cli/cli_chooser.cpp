/*
 * Tries each configured source of a footprint in turn and takes the first answer, asking the user
 * last. An empty result stops the conversion, with the reason left in stopReason_.
 */
#include "cli/cli_chooser.h"

#include <ostream>

#include "cli/messages.h"
#include "conversion/pads_line.h"

namespace ferrovane::cli {

std::optional<std::string> CliChooser::ChooseFootprint(const FootprintQuestion& question) {
  if (auto text = FromMap(question)) return text;
  // PADS part lines carry the PCB decal after the part type: 74HC00@DIP14.
  if (settings_.decal && !question.decal.empty())
    return std::string(pads_line::DecalFootprint(question.decal));
  // Tests whether the option was given, not its text, so an empty --footprint= still answers and
  // no prompt follows.
  if (settings_.footprint) return settings_.footprint;
  if (settings_.answers && settings_.prompts) return Ask(question);
  stopReason_ = "no footprint for " + Quoted(question.designator) +
                " (give one with --map, --decal or --footprint)";
  return std::nullopt;
}

std::optional<std::string> CliChooser::FromMap(const FootprintQuestion& question) const {
  if (!settings_.map) return std::nullopt;
  return settings_.map->FindFor(question);
}

std::optional<std::string> CliChooser::Ask(const FootprintQuestion& question) {
  *settings_.prompts << question.prompt << '\n' << std::flush;
  std::string_view answer;
  // Only a failed read stops here; a blank line typed at the prompt is returned as an empty
  // answer.
  if (!settings_.answers->ReadLine(answer)) {
    stopReason_ = "stopped at " + Quoted(question.designator);
    return std::nullopt;
  }
  return std::string(answer);
}

}  // namespace ferrovane::cli
