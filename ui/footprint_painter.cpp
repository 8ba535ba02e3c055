/*
 * Draws a footprint, given in mils with y upwards, into an area in pixels with y downwards, and a
 * scale bar to go with it. FootprintExtent measures what will be drawn, a FootprintPlacement made
 * from that extent and the area holds the scale and the flip of y, and PaintFootprint sends each
 * part through it to a helper. Measuring and painting must choose the same parts, or something
 * drawn would fall outside the area. The helpers leave their pen, brush and font behind;
 * PaintFootprint restores the painter once, at the end.
 */
#include "ui/footprint_painter.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/text_codec.h"

namespace ferrovane::ui {

namespace {

// Gives the free functions here a tr(). Translations are filed under the context name, so changing
// it loses them.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(FootprintPainter)
};

// Colours as layout programs show the layers, on a dark board.
const QColor kTopCopper(200, 52, 52);
const QColor kBottomCopper(77, 127, 196);
const QColor kMultiLayer(194, 162, 58);
const QColor kOtherCopper(150, 110, 170);
const QColor kTopOverlay(230, 230, 160);
const QColor kBottomOverlay(170, 140, 100);
const QColor kUnusedPad(88, 88, 88);
const QColor kHole(24, 24, 24);
const QColor kPadText(255, 255, 255);
const QColor kScale(200, 200, 200);

// The test for tracks, arcs, fills and strings, both in FootprintExtent and in PaintFootprint: on
// any other layer they are neither measured nor drawn. Pads and vias are not put to it.
bool IsOverlay(int layerNumber) {
  return layerNumber == layer::kTopOverlay || layerNumber == layer::kBottomOverlay;
}

QColor CopperColour(int layerNumber) {
  switch (layerNumber) {
    case layer::kTop:
      return kTopCopper;
    case layer::kBottom:
      return kBottomCopper;
    case layer::kMultiLayer:
      return kMultiLayer;
    default:
      return kOtherCopper;
  }
}

// Callers have passed IsOverlay first, so whatever is not the bottom overlay is the top one.
QColor OverlayColour(int layerNumber) {
  return layerNumber == layer::kBottomOverlay ? kBottomOverlay : kTopOverlay;
}

// A string's box in mils: Autotrax's stroke font is about as wide as it is
// high, per character; the rotation turns it in quarter turns about (x, y).
QRectF StringBox(const FootprintString& string) {
  // Two characters 60 high at (0, 0) are 120 long: unturned they cover x 0 to 120 and y 0 to 60,
  // with rotation 1 x -60 to 0 and y 0 to 120. PaintString must turn the same way.
  const double length = static_cast<double>(string.text.size()) * string.height;
  const double height = string.height;
  switch (string.rotation & 3) {
    case 1:
      return QRectF(string.x - height, string.y, height, length);
    case 2:
      return QRectF(string.x - length, string.y - height, length, height);
    case 3:
      return QRectF(string.x, string.y - length, height, length);
    default:
      return QRectF(string.x, string.y, length, height);
  }
}

QRectF Around(double x, double y, double halfWidth, double halfHeight) {
  return QRectF(x - halfWidth, y - halfHeight, 2 * halfWidth, 2 * halfHeight);
}

// The ends may come in either order. A track from (100, 0) to (0, 0) of width 10 gives x -5 to 105
// and y -5 to 5, which also holds its round caps.
QRectF Between(double x1, double y1, double x2, double y2, double width) {
  return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)),
                QPointF(std::max(x1, x2), std::max(y1, y2)))
      .adjusted(-width / 2, -width / 2, width / 2, width / 2);
}

// A rectangle in area coordinates from one in mils.
QRectF ToAreaRect(const FootprintPlacement& placement, double x, double y, double xSize,
                  double ySize) {
  // (x, y) is the centre, not a corner, so the flip of y cannot make the height negative.
  const QPointF centre = placement.ToArea(x, y);
  const double w = placement.ToArea(xSize);
  const double h = placement.ToArea(ySize);
  return QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

QPolygonF Octagon(const QRectF& box) {
  // The factor comes to about 0.35, where a regular octagon has 0.29. A box of 60 by 100 loses 21
  // at each corner; staying below half the shorter side keeps the corners from crossing.
  const double cut = std::min(box.width(), box.height()) * (1 - 1 / std::sqrt(2.0)) * 1.2;
  return QPolygonF({QPointF(box.left() + cut, box.top()), QPointF(box.right() - cut, box.top()),
                    QPointF(box.right(), box.top() + cut), QPointF(box.right(), box.bottom() - cut),
                    QPointF(box.right() - cut, box.bottom()),
                    QPointF(box.left() + cut, box.bottom()),
                    QPointF(box.left(), box.bottom() - cut), QPointF(box.left(), box.top() + cut)});
}

void PaintPadShape(QPainter& painter, const QRectF& box, int shape) {
  const double corner = std::min(box.width(), box.height()) / 2;
  // The shape is a plain number from the footprint; one that matches no enumerator is drawn as a
  // round pad.
  switch (static_cast<PadShape>(shape)) {
    case PadShape::Rectangle:
      painter.drawRect(box);
      break;
    case PadShape::Octagon:
      painter.drawPolygon(Octagon(box));
      break;
    case PadShape::RoundedRectangle:
      painter.drawRoundedRect(box, corner / 2, corner / 2);
      break;
    case PadShape::Round:
    default:
      // A round pad longer one way than the other is an oblong.
      painter.drawRoundedRect(box, corner, corner);
      break;
  }
}

void PaintPad(QPainter& painter, const FootprintPad& pad, const FootprintPlacement& placement,
              bool used) {
  const QRectF box = ToAreaRect(placement, pad.x, pad.y, pad.xSize, pad.ySize);
  painter.setPen(Qt::NoPen);
  painter.setBrush(used ? CopperColour(pad.layer) : kUnusedPad);
  PaintPadShape(painter, box, pad.shape);
  if (pad.hole > 0) {
    painter.setBrush(kHole);
    painter.drawEllipse(ToAreaRect(placement, pad.x, pad.y, pad.hole, pad.hole));
  }
  if (pad.designator.empty()) return;
  // The designator fits the pad, and stays readable on small ones.
  QFont font = painter.font();
  // A pad 20 pixels across gets 12, one of 5 gets 7 and one of 40 gets 14.
  font.setPixelSize(std::clamp(static_cast<int>(std::min(box.width(), box.height()) * 0.6), 7, 14));
  painter.setFont(font);
  painter.setPen(used ? kPadText : kPadText.darker(170));
  // drawText clips to its rectangle. Widening it equally on all sides lets a long designator run
  // over a small pad's edge and stay centred.
  painter.drawText(box.adjusted(-20, -20, 20, 20), Qt::AlignCenter, ToQString(pad.designator));
}

void PaintVia(QPainter& painter, const FootprintVia& via, const FootprintPlacement& placement) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kMultiLayer);
  painter.drawEllipse(ToAreaRect(placement, via.x, via.y, via.size, via.size));
  painter.setBrush(kHole);
  painter.drawEllipse(ToAreaRect(placement, via.x, via.y, via.hole, via.hole));
}

QPen StrokePen(const QColor& colour, double width) {
  // At least one unit wide, so that thin lines do not fade away at a small scale.
  QPen pen(colour, std::max(width, 1.0));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void PaintTrack(QPainter& painter, const FootprintTrack& track,
                const FootprintPlacement& placement) {
  painter.setPen(StrokePen(OverlayColour(track.layer), placement.ToArea(track.width)));
  painter.drawLine(placement.ToArea(track.x1, track.y1), placement.ToArea(track.x2, track.y2));
}

// Bit k of the mask draws the k-th quarter counter-clockwise from the
// positive x axis: 1 the upper right, 2 the upper left, 4 the lower left,
// 8 the lower right.
void PaintArc(QPainter& painter, const FootprintArc& arc, const FootprintPlacement& placement) {
  painter.setPen(StrokePen(OverlayColour(arc.layer), placement.ToArea(arc.width)));
  painter.setBrush(Qt::NoBrush);
  const QRectF box = ToAreaRect(placement, arc.x, arc.y, 2.0 * arc.radius, 2.0 * arc.radius);
  // A mask of 9 is bits 0 and 3, the right half: quarters starting at 0 and 270 degrees. 15 gives
  // the full circle, 0 nothing.
  for (int quarter = 0; quarter < 4; ++quarter) {
    // Qt's angles are in sixteenths of a degree, counter-clockwise on screen,
    // which is counter-clockwise with y up too.
    if (arc.quadrants & (1 << quarter)) painter.drawArc(box, quarter * 90 * 16, 90 * 16);
  }
}

void PaintFill(QPainter& painter, const FootprintFill& fill, const FootprintPlacement& placement) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(OverlayColour(fill.layer));
  // The flip of y puts the corner with the lower y at the bottom, which can give a negative
  // height; normalized() sorts the corners.
  painter.drawRect(
      QRectF(placement.ToArea(fill.x1, fill.y1), placement.ToArea(fill.x2, fill.y2)).normalized());
}

void PaintString(QPainter& painter, const FootprintString& string,
                 const FootprintPlacement& placement) {
  const double height = placement.ToArea(string.height);
  // Text under 3 pixels high is left out, though FootprintExtent still counts its box.
  if (height < 3 || string.text.empty()) return;
  QFont font = painter.font();
  font.setPixelSize(std::max(3, static_cast<int>(height)));
  painter.setFont(font);
  painter.setPen(OverlayColour(string.layer));
  // Saved after the font and pen are set: the restore below undoes the move and the turn, which
  // would otherwise shift every later part.
  painter.save();
  // (x, y) is the string's lower left corner before it is turned.
  painter.translate(placement.ToArea(string.x, string.y));
  // Qt turns clockwise for positive angles, so the minus makes rotation 1 read upwards, as in
  // StringBox.
  painter.rotate(-90.0 * (string.rotation & 3));
  const double length = height * static_cast<double>(string.text.size());
  painter.drawText(QRectF(0, -height, length, height),
                   Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip, ToQString(string.text));
  painter.restore();
}

// A round length for the scale bar: 1, 2 or 5 times a power of ten mm.
double RoundMillimetres(double wanted) {
  // The argument must be positive and finite. 3.7 has the power 1 and gives 2; 0.08 has the power
  // 0.01 and gives 0.05.
  const double power = std::pow(10.0, std::floor(std::log10(wanted)));
  for (const double step : {5.0, 2.0, 1.0})
    if (step * power <= wanted) return step * power;
  // Reached only if floating-point rounding leaves the power a hair above the wanted length.
  return power;
}

QString Figure(double value) { return QLocale().toString(value, 'g', 4); }

}  // namespace

QRectF FootprintExtent(const Footprint& footprint) {
  QRectF extent;
  const auto add = [&extent](const QRectF& box) { extent = extent.isNull() ? box : extent | box; };
  for (const FootprintPad& pad : footprint.pads)
    add(Around(pad.x, pad.y, pad.xSize / 2.0, pad.ySize / 2.0));
  for (const FootprintVia& via : footprint.vias)
    add(Around(via.x, via.y, via.size / 2.0, via.size / 2.0));
  for (const FootprintTrack& track : footprint.tracks)
    if (IsOverlay(track.layer)) add(Between(track.x1, track.y1, track.x2, track.y2, track.width));
  for (const FootprintArc& arc : footprint.arcs)
    if (IsOverlay(arc.layer))
      add(Around(arc.x, arc.y, arc.radius + arc.width / 2.0, arc.radius + arc.width / 2.0));
  for (const FootprintFill& fill : footprint.fills)
    if (IsOverlay(fill.layer)) add(Between(fill.x1, fill.y1, fill.x2, fill.y2, 0));
  for (const FootprintString& string : footprint.strings)
    if (IsOverlay(string.layer) && !string.text.empty()) add(StringBox(string));
  // With nothing to draw this is a null rectangle, which FootprintPlacement accepts.
  return extent;
}

FootprintPlacement::FootprintPlacement(const QRectF& extent, const QRectF& area)
    : extentCentre_(extent.center()), areaCentre_(area.center()) {
  // A single point, or a footprint of one line, still gets a scale: that of
  // a 100 mil square.
  const double width = std::max(extent.width(), 100.0);
  const double height = std::max(extent.height(), 100.0);
  // The smaller ratio fits both ways: 200 by 400 mils in 300 by 200 pixels gives 0.5. No margin is
  // added, so the area passed in must already leave one. The lower bound keeps the scale above
  // zero for an empty area.
  scale_ = std::max(std::min(area.width() / width, area.height() / height), 1e-6);
}

// With centres (50, 50) and (100, 100) and scale 2, the point (60, 70) lands on (120, 60): higher
// on the board is a smaller y on screen.
QPointF FootprintPlacement::ToArea(double x, double y) const {
  return QPointF(areaCentre_.x() + (x - extentCentre_.x()) * scale_,
                 areaCentre_.y() - (y - extentCentre_.y()) * scale_);
}

void PaintFootprint(QPainter& painter, const Footprint& footprint,
                    const FootprintPlacement& placement, const PadInUse& inUse) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Overlay first, so the pads lie on top as on the board.
  for (const FootprintFill& fill : footprint.fills)
    if (IsOverlay(fill.layer)) PaintFill(painter, fill, placement);
  for (const FootprintTrack& track : footprint.tracks)
    if (IsOverlay(track.layer)) PaintTrack(painter, track, placement);
  for (const FootprintArc& arc : footprint.arcs)
    if (IsOverlay(arc.layer)) PaintArc(painter, arc, placement);
  for (const FootprintVia& via : footprint.vias) PaintVia(painter, via, placement);
  // Without a test every pad counts as used; the empty test must be checked before it is called.
  for (const FootprintPad& pad : footprint.pads)
    PaintPad(painter, pad, placement, !inUse || inUse(pad.designator));
  for (const FootprintString& string : footprint.strings)
    if (IsOverlay(string.layer)) PaintString(painter, string, placement);
  painter.restore();
}

void PaintScale(QPainter& painter, const QRectF& area, double pixelsPerMil) {
  // A quarter of the area's width, in millimetres, is the most the bar may take. 400 pixels at 0.5
  // pixels per mil give 200 mils or 5.08 mm, rounded down to a bar of 5 mm, about 98 pixels.
  const double wantedMm = area.width() / 4 / pixelsPerMil / kMilsPerMillimetre;
  // Written as a negation so that NaN is turned away too; RoundMillimetres takes a logarithm and
  // needs a positive, finite length.
  if (!(wantedMm > 0) || !std::isfinite(wantedMm)) return;
  const double mm = RoundMillimetres(wantedMm);
  const double length = mm * kMilsPerMillimetre * pixelsPerMil;
  painter.save();
  painter.setPen(QPen(kScale, 1));
  const QPointF left(area.left() + 8, area.bottom() - 8);
  const QPointF right(left.x() + length, left.y());
  painter.drawLine(left, right);
  painter.drawLine(left, left - QPointF(0, 4));
  painter.drawLine(right, right - QPointF(0, 4));
  const QString label =
      Words::tr("%1 mm = %2 mil").arg(Figure(mm), Figure(mm * kMilsPerMillimetre));
  painter.drawText(QPointF(right.x() + 6, right.y()), label);
  painter.restore();
}

}  // namespace ferrovane::ui
