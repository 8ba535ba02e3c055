// The footprint drawing told in words: what a screen reader says of it.
#include "ui/footprint_words.h"

#include <gtest/gtest.h>

namespace ferrovane {
namespace {

using Pins = std::optional<std::set<std::string, std::less<>>>;

FootprintPad Pad(const char* designator, int x) {
  FootprintPad pad;
  pad.layer = layer::kMultiLayer;
  pad.x = x;
  pad.xSize = 60;
  pad.ySize = 60;
  pad.hole = 30;
  pad.shape = static_cast<int>(PadShape::Round);
  pad.designator = designator;
  return pad;
}

// Two round pads of 60 mil, 400 mil apart: 460 by 60 mil in all.
Footprint Axial(const char* first, const char* second) {
  Footprint footprint("AXIAL0.4");
  footprint.pads = {Pad(first, 0), Pad(second, 400)};
  return footprint;
}

TEST(FootprintWords, TellsPadsSizeAndThePartsPins) {
  const struct {
    Footprint footprint;
    Pins pins;
    const char* told;
  } cases[] = {
      // Without a part, as View Library shows it.
      {Axial("1", "2"), std::nullopt, "2 pads: 1-2. Size 11.7 by 1.5 mm, 460 by 60 mil."},
      {Axial("1", "2"), Pins({"1", "2"}),
       "2 pads: 1-2. Size 11.7 by 1.5 mm, 460 by 60 mil. The part's pins use pads 1-2."},
      {Axial("A", "K"), Pins({"1", "2", "K"}),
       "2 pads: A, K. Size 11.7 by 1.5 mm, 460 by 60 mil. The part's pins use pad K. "
       "No pad for pins 1-2."},
      {Axial("1", ""), Pins({"1"}),
       "2 pads: 1, and 1 without a designator. Size 11.7 by 1.5 mm, 460 by 60 mil. "
       "The part's pins use pad 1."},
      {Axial("", ""), Pins(std::in_place),
       "2 pads, without designators. Size 11.7 by 1.5 mm, 460 by 60 mil. "
       "The part uses no pins in the nets."},
      {Footprint("EMPTY"), Pins({"1"}), "No pads. Nothing is drawn. No pad for pin 1."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ui::FootprintWords(c.footprint, c.pins).toStdString(), c.told);
}

}  // namespace
}  // namespace ferrovane
