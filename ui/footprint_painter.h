#pragma once

#include <QPointF>
#include <QRectF>
#include <functional>
#include <string_view>

#include "library/footprint.h"

class QPainter;

namespace ferrovane::ui {

inline constexpr double kMilsPerMillimetre = 1000.0 / 25.4;

// The footprint's extent in mils: every pad, via, track, arc, fill and
// string of the layers drawn, with their widths. Empty when nothing is drawn.
QRectF FootprintExtent(const Footprint& footprint);

// Where footprint coordinates (mils, y up as in Autotrax) land in a drawing
// area: scaled to fit with the extent centred, the same scale on both axes.
class FootprintPlacement {
 public:
  FootprintPlacement(const QRectF& extent, const QRectF& area);

  QPointF ToArea(double x, double y) const;
  double ToArea(double length) const { return length * scale_; }
  // Pixels a mil.
  double scale() const { return scale_; }

 private:
  QPointF extentCentre_;
  QPointF areaCentre_;
  double scale_;
};

// Whether a pad's pin is used by the part the footprint is chosen for; the
// pads of unused pins are dimmed.
using PadInUse = std::function<bool(std::string_view designator)>;

// Draws the footprint as Autotrax shows it: copper pads in their shapes with
// holes and designators, vias, and the overlay's tracks, arcs, fills and
// strings. The painter's coordinates are the area's.
void PaintFootprint(QPainter& painter, const Footprint& footprint,
                    const FootprintPlacement& placement, const PadInUse& inUse);

// A scale bar of a round length in mm, labelled in mm and mil, at the bottom
// left of the area, as long as about a quarter of its width.
void PaintScale(QPainter& painter, const QRectF& area, double pixelsPerMil);

}  // namespace ferrovane::ui
