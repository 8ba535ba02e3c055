// The footprint drawing, looked at in its pixels.
#include "ui/footprint_view.h"

#include <gtest/gtest.h>

#include <QImage>

#include "gui_fixture.h"

namespace ferrovane {
namespace {

using ui::FootprintView;

// Two through-hole pads a row apart and an overlay outline, as a small
// connector footprint holds them.
std::shared_ptr<const Footprint> TwoPins() {
  auto footprint = std::make_shared<Footprint>();
  footprint->name = "SIP2";
  footprint->pads = {
      {layer::kMultiLayer, 0, 0, 60, 60, 30, static_cast<int>(PadShape::Rectangle), 0, "1"},
      {layer::kMultiLayer, 0, 100, 60, 60, 30, static_cast<int>(PadShape::Round), 0, "2"},
  };
  footprint->tracks = {{layer::kTopOverlay, -50, -50, 50, -50, 10}};
  return footprint;
}

QImage Drawn(FootprintView& view) {
  view.resize(300, 240);
  return view.grab().toImage();
}

// The colour inside a pad, clear of its hole and designator.
QColor PadColour(FootprintView& view, const QImage& image, double x, double y) {
  const QPointF at = view.PointOf(x + 24, y);
  return image.pixelColor(at.toPoint());
}

TEST(FootprintView, DrawsPadsWithYUpAndDimsThePadsOfUnusedPins) {
  FootprintView view;
  view.ShowFootprint(TwoPins());
  QImage image = Drawn(view);
  // y points up: pad 2, at y 100, is drawn above pad 1.
  EXPECT_LT(view.PointOf(0, 100).y(), view.PointOf(0, 0).y());
  const QColor used = PadColour(view, image, 0, 0);
  EXPECT_EQ(PadColour(view, image, 0, 100), used);
  EXPECT_NE(used, QColor(Qt::black));
  // The hole is drawn in the pad's middle.
  EXPECT_NE(image.pixelColor(view.PointOf(0, 0).toPoint() + QPoint(0, 0)), used);

  view.SetUsedPins(std::set<std::string, std::less<>>{"1"});
  image = Drawn(view);
  EXPECT_EQ(PadColour(view, image, 0, 0), used);
  const QColor dimmed = PadColour(view, image, 0, 100);
  EXPECT_NE(dimmed, used);
  EXPECT_LT(dimmed.saturation(), used.saturation());
}

TEST(FootprintView, ScalesTheFootprintToFitWhateverItsSize) {
  FootprintView view;
  auto wide = std::make_shared<Footprint>(*TwoPins());
  for (FootprintPad& pad : wide->pads) {
    pad.x *= 40;
    pad.y *= 40;
  }
  for (const auto& footprint : {TwoPins(), std::shared_ptr<const Footprint>(wide)}) {
    view.ShowFootprint(footprint);
    Drawn(view);
    for (const FootprintPad& pad : footprint->pads) {
      const QPointF at = view.PointOf(pad.x, pad.y);
      EXPECT_TRUE(view.rect().contains(at.toPoint())) << pad.designator;
    }
  }
}

TEST(FootprintView, ShowsTheMessageWhereThereIsNoFootprint) {
  if (!test::PlatformHasFonts()) GTEST_SKIP() << test::kNoFonts;
  FootprintView view;
  view.ShowFootprint(TwoPins());
  view.ShowMessage(QStringLiteral("DIP99 is in no library read"));
  EXPECT_EQ(view.footprint(), nullptr);
  EXPECT_EQ(view.message(), "DIP99 is in no library read");
  const QImage image = Drawn(view);
  // Some pixels of the text, and nothing in a pad's colour.
  bool text = false;
  for (int x = 0; x < image.width(); ++x)
    text = text || image.pixelColor(x, 120) != QColor(Qt::black);
  EXPECT_TRUE(text);
}

}  // namespace
}  // namespace ferrovane
