// How the footprint dialog names a part's pins and the pads it lacks.
#include "ui/pin_summary.h"

#include <gtest/gtest.h>

namespace ferrovane {
namespace {

using Pins = std::vector<std::string>;

TEST(PinSummary, ListsNumbersAsRunsThenNames) {
  const struct {
    Pins pins;
    const char* shown;
  } cases[] = {
      {{"1"}, "1"},
      {{"3", "1", "2", "16", "14", "15", "5"}, "1-3, 5, 14-16"},
      // A pin used in two nets is one pin.
      {{"2", "1", "2"}, "1-2"},
      // Names such as BGA balls, and numbers that are names ("01"), in byte order.
      {{"B1", "A2", "A1", "01", "7"}, "7, 01, A1, A2, B1"},
      {{}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::PinList(c.pins).toStdString(), c.shown);
}

TEST(PinSummary, NamesThePinsAndThePadsMissing) {
  Pins sixteen;
  for (int pin = 1; pin <= 16; ++pin) sixteen.push_back(std::to_string(pin));
  EXPECT_EQ(ui::PinsLine("U2", sixteen), "U2 uses 16 pins: 1-16");
  EXPECT_EQ(ui::PinsLine("R1", {"1"}), "R1 uses 1 pin: 1");
  EXPECT_EQ(ui::PinsLine("TP1", {}), "TP1 uses no pins in the nets");

  Footprint dip14;
  dip14.name = "DIP14";
  for (int pin = 1; pin <= 14; ++pin) dip14.pads.push_back({.designator = std::to_string(pin)});
  EXPECT_EQ(ui::MissingPadsLine(sixteen, dip14), "no pad for pins 15-16 in DIP14");
  EXPECT_EQ(ui::MissingPadsLine({"1", "16"}, dip14), "no pad for pin 16 in DIP14");
  EXPECT_EQ(ui::MissingPadsLine({"1", "14"}, dip14), "");
}

}  // namespace
}  // namespace ferrovane
