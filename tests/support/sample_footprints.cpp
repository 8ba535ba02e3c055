/*
 * Builds sample footprints pad by pad and puts three of them into the bytes of one library. Both
 * builders number the pads down the left column and back up the right, so the last pin faces pin
 * 1.
 */
#include "support/sample_footprints.h"

#include "support/autotrax_library.h"

namespace ferrovane::test {

Footprint DualInLine(const std::string& name, int pins) {
  Footprint footprint(name);
  const int rows = pins / 2;
  for (int pin = 1; pin <= pins; ++pin) {
    const bool left = pin <= rows;
    // With 14 pins, pin 7 is in left row 6 and pin 8 in right row 14 - 8 = 6, level with it.
    const int row = left ? pin - 1 : pins - pin;
    footprint.pads.push_back({layer::kMultiLayer, left ? 0 : 300, -100 * row, 60, 60, 32,
                              pin == 1 ? 2 : 1, 0, std::to_string(pin)});
  }
  // The outline ends 50 below the last row: for 14 pins, -100 * 6 - 50 = -650.
  const int bottom = -100 * (rows - 1) - 50;
  footprint.tracks = {{layer::kTopOverlay, 50, 50, 250, 50, 10},
                      {layer::kTopOverlay, 250, 50, 250, bottom, 10},
                      {layer::kTopOverlay, 250, bottom, 50, bottom, 10},
                      {layer::kTopOverlay, 50, bottom, 50, 50, 10}};
  footprint.arcs = {{layer::kTopOverlay, 150, 50, 25, 12, 10}};
  return footprint;
}

Footprint SmallOutline() {
  Footprint footprint("SO-8");
  for (int pin = 1; pin <= 8; ++pin) {
    const bool left = pin <= 4;
    const int row = left ? pin - 1 : 8 - pin;
    footprint.pads.push_back(
        {layer::kTop, left ? 0 : 220, -50 * row, 80, 24, 0, 2, 0, std::to_string(pin)});
  }
  footprint.strings = {{layer::kTopOverlay, 0, 60, 40, 8, 0, "SO-8"}};
  return footprint;
}

std::string SampleLibraryBytes() {
  AutotraxLibrary library;
  library.Add(0, DualInLine("DIP14", 14));
  library.Add(1, SmallOutline());
  library.Add(2, DualInLine("DIP16", 16));
  return library.Bytes();
}

}  // namespace ferrovane::test
