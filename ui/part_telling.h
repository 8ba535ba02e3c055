#pragma once

// What a screen reader is told of the part a question asks for, on the
// combo box that answers it: the pins the part uses and how the footprint
// named fits them, there to be read at any time ("where am I"), and the fit
// said once the name typed has settled. Each Qt's AT-SPI bridge tells a
// change its own way, and a screen reader hears it its own way; this is the
// one place that knows how each is told.
#include <QString>

class QComboBox;

namespace ferrovane::ui {

class SpokenNotice;

class PartTelling final {
 public:
  explicit PartTelling(QComboBox* comboBox);

  // The part's lines as they stand now: the pins line and the fit, either
  // of which may be empty. Called for every change of the text; it sends
  // nothing that a screen reader would speak as the user types.
  void Tell(const QString& pins, const QString& fit);
  // Says the fit once, wherever the focus is.
  void Say(const QString& fit);

 private:
  QComboBox* comboBox_;
  // The notification that says the fit, where the Qt has no announcements.
  SpokenNotice* notice_ = nullptr;
};

}  // namespace ferrovane::ui
