#include "cli/cli_chooser.h"

#include <istream>
#include <ostream>

namespace ferrovane::cli {

namespace {

std::string Quoted(std::string_view designator) { return "\"" + std::string(designator) + "\""; }

}  // namespace

std::optional<std::string> CliChooser::ChooseFootprint(const FootprintQuestion& question) {
  if (settings_.map) {
    if (auto text = settings_.map->Find(question.designator)) return text;
    if (auto text = settings_.map->Find(question.partType)) return text;
  }
  if (settings_.footprint) return settings_.footprint;
  if (settings_.answers && settings_.prompts) return Ask(question);
  stopReason_ = "no footprint for " + Quoted(question.designator) +
                " (give one with --map or --footprint)";
  return std::nullopt;
}

std::optional<std::string> CliChooser::Ask(const FootprintQuestion& question) {
  *settings_.prompts << question.prompt << '\n' << std::flush;
  std::string answer;
  if (!std::getline(*settings_.answers, answer)) {
    stopReason_ = "stopped at " + Quoted(question.designator);
    return std::nullopt;
  }
  if (!answer.empty() && answer.back() == '\r') answer.pop_back();
  return answer;
}

}  // namespace ferrovane::cli
