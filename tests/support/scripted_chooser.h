#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conversion/footprint_chooser.h"

namespace ferrovane::test {

// Answers from a list, in turn (stop when the list runs out), and records
// what it was asked.
class ScriptedChooser final : public FootprintChooser {
 public:
  explicit ScriptedChooser(std::vector<std::optional<std::string>> answers)
      : answers_(std::move(answers)) {}

  std::optional<std::string> ChooseFootprint(const FootprintQuestion& question) override {
    prompts.emplace_back(question.prompt);
    designators.emplace_back(question.designator);
    partTypes.emplace_back(question.partType);
    if (next_ >= answers_.size()) return std::nullopt;
    return answers_[next_++];
  }

  std::vector<std::string> prompts;
  std::vector<std::string> designators;
  std::vector<std::string> partTypes;

 private:
  std::vector<std::optional<std::string>> answers_;
  std::size_t next_ = 0;
};

}  // namespace ferrovane::test
