#pragma once

#include <string>

#include "library/footprint.h"

namespace ferrovane::test {

// A dual-in-line footprint of `pins` through-hole pads, 300 mil wide, as
// TRAXSTD.LIB draws them: pin 1 square, an outline and a notch on the top
// overlay.
Footprint DualInLine(const std::string& name, int pins);

// A small-outline footprint, "SO-8": eight surface-mount pads on the top
// layer, its name on the overlay.
Footprint SmallOutline();

// The bytes of a library as Autotrax writes it, holding DIP14, SO-8 and
// DIP16 in that order.
std::string SampleLibraryBytes();

}  // namespace ferrovane::test
