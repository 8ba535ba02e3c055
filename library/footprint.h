#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ferrovane {

// One footprint of an Autotrax component library, as its primitives stand
// in the library's records. Coordinates and sizes are signed mils, with y
// pointing up; layers keep Autotrax's numbers.
namespace layer {
inline constexpr int kTop = 1;
inline constexpr int kBottom = 6;
inline constexpr int kTopOverlay = 7;
inline constexpr int kBottomOverlay = 8;
inline constexpr int kMultiLayer = 13;
}  // namespace layer

enum class PadShape : std::uint8_t { Round = 1, Rectangle = 2, Octagon = 3, RoundedRectangle = 4 };

struct FootprintPad {
  int layer = 0;
  int x = 0;
  int y = 0;
  int xSize = 0;
  int ySize = 0;
  int hole = 0;  // 0: a surface-mount pad
  // Kept as read: a library may hold a shape outside the four known ones.
  int shape = 0;
  int plane = 0;
  std::string designator;  // up to 4 characters, "1", "A2", or empty
  bool operator==(const FootprintPad&) const = default;
};

struct FootprintTrack {
  int layer = 0;
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  int width = 0;
  bool operator==(const FootprintTrack&) const = default;
};

// Autotrax draws an arc as up to four quarter circles around its centre.
struct FootprintArc {
  int layer = 0;
  int x = 0;
  int y = 0;
  int radius = 0;
  int quadrants = 0;  // bit mask of the quarters drawn
  int width = 0;
  bool operator==(const FootprintArc&) const = default;
};

struct FootprintFill {
  int layer = 0;
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  bool operator==(const FootprintFill&) const = default;
};

struct FootprintString {
  int layer = 0;
  int x = 0;
  int y = 0;
  int height = 0;
  int width = 0;
  int rotation = 0;
  std::string text;  // up to 12 characters
  bool operator==(const FootprintString&) const = default;
};

struct FootprintVia {
  int layer = 0;
  int x = 0;
  int y = 0;
  int size = 0;
  int hole = 0;
  bool operator==(const FootprintVia&) const = default;
};

struct Footprint {
  Footprint() = default;
  explicit Footprint(std::string footprintName) : name(std::move(footprintName)) {}

  std::string name;  // as the index holds it, without padding
  std::vector<FootprintPad> pads;
  std::vector<FootprintTrack> tracks;
  std::vector<FootprintArc> arcs;
  std::vector<FootprintFill> fills;
  std::vector<FootprintString> strings;
  std::vector<FootprintVia> vias;

  // Whether a pad carries this designator, compared exactly.
  bool HasPad(std::string_view designator) const {
    for (const FootprintPad& pad : pads)
      if (pad.designator == designator) return true;
    return false;
  }
  bool operator==(const Footprint&) const = default;
};

}  // namespace ferrovane
