/*
 * Holds either a footprint or a message, paints the one held and names it to assistive technology.
 * Each setter stores its state, renews the accessible texts and then requests a repaint, so
 * paintEvent works from stored state alone. PointOf builds its placement from the same extent and
 * area as paintEvent, so its answers match the pixels drawn.
 */
#include "ui/footprint_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "ui/footprint_painter.h"
#include "ui/footprint_words.h"
#include "ui/text_codec.h"

namespace ferrovane::ui {

namespace {

const QColor kBoard(0, 0, 0);
const QColor kMessage(220, 220, 220);
// Room around the drawing, and below it for the scale bar.
constexpr int kMargin = 12;
constexpr int kScaleRoom = 22;

}  // namespace

FootprintView::FootprintView(QWidget* parent) : QWidget(parent) {
  // Qt then leaves the background unerased, so paintEvent has to fill the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(120, 90);
  TellWhatIsShown();
}

void FootprintView::ShowFootprint(std::shared_ptr<const Footprint> footprint) {
  footprint_ = std::move(footprint);
  message_.clear();
  TellWhatIsShown();
  update();
}

void FootprintView::ShowMessage(const QString& message) {
  footprint_.reset();
  message_ = message;
  TellWhatIsShown();
  update();
}

void FootprintView::SetUsedPins(std::optional<std::set<std::string, std::less<>>> pins) {
  usedPins_ = std::move(pins);
  TellWhatIsShown();
  update();
}

void FootprintView::TellWhatIsShown() {
  QString name, description;
  if (footprint_) {
    name = ToQString(footprint_->name);
    description = FootprintWords(*footprint_, usedPins_);
  } else {
    name = message_.isEmpty() ? tr("No footprint named") : message_;
  }
  // Setting either tells assistive technology it changed, so only a change
  // is set.
  if (accessibleName() != name) setAccessibleName(name);
  if (accessibleDescription() != description) setAccessibleDescription(description);
}

QRectF FootprintView::DrawingArea() const {
  // At the minimum size of 120 by 90 this leaves 96 by 44: 12 off each side, and 22 more off the
  // bottom.
  return QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin - kScaleRoom);
}

QPointF FootprintView::PointOf(double x, double y) const {
  if (!footprint_) return {};
  return FootprintPlacement(FootprintExtent(*footprint_), DrawingArea()).ToArea(x, y);
}

void FootprintView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBoard);
  if (!footprint_) {
    painter.setPen(kMessage);
    painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
                     Qt::AlignCenter | Qt::TextWordWrap, message_);
    return;
  }
  const FootprintPlacement placement(FootprintExtent(*footprint_), DrawingArea());
  PadInUse inUse;
  // Without a pin set inUse stays an empty function; a set that is present but empty answers false
  // for every pad.
  if (usedPins_)
    inUse = [this](std::string_view designator) { return usedPins_->contains(designator); };
  PaintFootprint(painter, *footprint_, placement, inUse);
  PaintScale(painter, QRectF(rect()).adjusted(0, 0, 0, -2), placement.scale());
}

}  // namespace ferrovane::ui
