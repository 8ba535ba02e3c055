#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "library/footprint.h"

namespace ferrovane::ui {

// Pin designators as a person reads them: numbers in their order and runs of
// them shortened ("1-14, 16"), then the others ("A1, A2") in byte order.
QString PinList(std::vector<std::string> pins);

// "U2 uses 16 pins: 1-16".
QString PinsLine(std::string_view designator, const std::vector<std::string>& pins);

// Whether the footprint has a pad for each of the part's pins.
bool HasPadForEveryPin(const Footprint& footprint, const std::vector<std::string>& pins);

// The part's pins that the footprint has no pad for, in the order given.
std::vector<std::string> PinsWithoutPad(const std::vector<std::string>& pins,
                                        const Footprint& footprint);

// "no pad for pin 16 in DIP14"; empty when every pin has its pad.
QString MissingPadsLine(const std::vector<std::string>& pins, const Footprint& footprint);

}  // namespace ferrovane::ui
