#pragma once

#include <QString>
#include <optional>
#include <set>
#include <string>

#include "library/footprint.h"

namespace ferrovane::ui {

// The footprint as its drawing shows it, in words for those who cannot see
// the drawing: its pads and their designators, its size, and, with the
// part's pins known, the pads they use and the pins it has no pad for.
// "14 pads: 1-14. Size 19.8 by 9.4 mm, 780 by 370 mil. The part's pins use
// pads 1-14. No pad for pins 15-16."
QString FootprintWords(const Footprint& footprint,
                       const std::optional<std::set<std::string, std::less<>>>& pins);

}  // namespace ferrovane::ui
