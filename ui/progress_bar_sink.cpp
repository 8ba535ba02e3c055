#include "ui/progress_bar_sink.h"

#include <QProgressBar>

namespace ferrovane::ui {

void ProgressBarSink::Show(int maximum) {
  bar_->setVisible(true);
  bar_->setMaximum(maximum);
}

// The sort runs without returning to the event loop, so the bar is painted
// at once.
void ProgressBarSink::SetPosition(int position) {
  bar_->setValue(position);
  bar_->repaint();
}

void ProgressBarSink::Hide() { bar_->setVisible(false); }

}  // namespace ferrovane::ui
