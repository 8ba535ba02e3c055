#pragma once

#include "library/progress_sink.h"

class QProgressBar;

namespace ferrovane::ui {

// Shows the ordering of the footprint list on a progress bar. The bar keeps
// its last maximum and position while hidden.
class ProgressBarSink final : public ProgressSink {
 public:
  explicit ProgressBarSink(QProgressBar* bar) : bar_(bar) {}
  void Show(int maximum) override;
  void SetPosition(int position) override;
  void Hide() override;

 private:
  QProgressBar* bar_;
};

}  // namespace ferrovane::ui
