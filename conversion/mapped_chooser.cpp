/*
 * Puts the map's answers before those of the next chooser and keeps a record of both. The caller
 * gets the full text, the record only the name made from it; no answer leaves no record.
 */
#include "conversion/mapped_chooser.h"

#include "conversion/autotrax_writer.h"

namespace ferrovane {

void RecordedFootprints::Record(std::string_view designator, std::string footprintName) {
  // The size is the index a new entry will get; a known designator keeps its old one.
  const auto [position, added] = positions_.try_emplace(std::string(designator), entries_.size());
  if (added) {
    entries_.emplace_back(designator, std::move(footprintName));
  } else {
    entries_[position->second].second = std::move(footprintName);
  }
}

std::optional<std::string> MappedChooser::ChooseFootprint(const FootprintQuestion& question) {
  std::optional<std::string> text = map_ ? map_->FindFor(question) : std::nullopt;
  if (!text) text = next_.ChooseFootprint(question);
  if (text) record_.Record(question.designator, FootprintName(*text));
  return text;
}

}  // namespace ferrovane
