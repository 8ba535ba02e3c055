#pragma once

namespace ferrovane {

// Where the ordering of the list shows its progress: the main window's
// progress bar in the desktop program.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void Show(int maximum) = 0;
  virtual void SetPosition(int position) = 0;
  virtual void Hide() = 0;
};

class NoProgress final : public ProgressSink {
 public:
  void Show(int) override {}
  void SetPosition(int) override {}
  void Hide() override {}
};

}  // namespace ferrovane
