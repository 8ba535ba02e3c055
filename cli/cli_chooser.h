#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "conversion/footprint_chooser.h"
#include "conversion/footprint_map.h"
#include "platform/text_reader.h"

namespace ferrovane::cli {

// The command-line chooser. For each component it answers, in this order:
// the map's entry for the designator; the map's entry for the whole part
// type, then for the part type before "@"; with --decal, the decal after
// "@" up to its first blank; the --footprint text; and, when it may ask, the answer typed at the
// prompt. Otherwise it stops and remembers why.
class CliChooser final : public FootprintChooser {
 public:
  struct Settings {
    const FootprintMap* map = nullptr;
    std::optional<std::string> footprint;
    bool decal = false;
    TextReader* answers = nullptr;  // set when a user is there to ask
    std::ostream* prompts = nullptr;
  };

  explicit CliChooser(Settings settings) : settings_(std::move(settings)) {}

  std::optional<std::string> ChooseFootprint(const FootprintQuestion& question) override;

  // Why the conversion stopped, for the message on standard error.
  const std::string& stopReason() const { return stopReason_; }

 private:
  std::optional<std::string> FromMap(const FootprintQuestion& question) const;
  std::optional<std::string> Ask(const FootprintQuestion& question);

  Settings settings_;
  std::string stopReason_;
};

}  // namespace ferrovane::cli
