#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "library/footprint.h"

namespace ferrovane::ui {

// Draws one footprint, scaled to fit, with a scale bar; or, where there is
// no footprint to draw, a line of text that says why. It tells the same in
// words to assistive technology: a graphic named by the footprint, or by
// the line of text, and described by its pads, its size and the part's
// pins.
class FootprintView final : public QWidget {
  Q_OBJECT

 public:
  explicit FootprintView(QWidget* parent = nullptr);

  void ShowFootprint(std::shared_ptr<const Footprint> footprint);
  void ShowMessage(const QString& message);
  // The pins the part uses: the pads of other pins are dimmed. Without them
  // every pad is drawn alike.
  void SetUsedPins(std::optional<std::set<std::string, std::less<>>> pins);

  // What is shown: a footprint, or else the message.
  const Footprint* footprint() const { return footprint_.get(); }
  const QString& message() const { return message_; }
  // Where a point of the footprint, in mils, is drawn at the view's present
  // size; for tests, which look at the pixels there.
  QPointF PointOf(double x, double y) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRectF DrawingArea() const;
  // The name and description anew, each told as changed when it has.
  void TellWhatIsShown();

  std::shared_ptr<const Footprint> footprint_;
  QString message_;
  std::optional<std::set<std::string, std::less<>>> usedPins_;
};

}  // namespace ferrovane::ui
