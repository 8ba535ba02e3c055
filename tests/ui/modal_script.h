#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

class QWidget;

namespace ferrovane::test {

// Answers modal windows from the test, in order: each step runs on the next
// modal window that shows up and must close it (or open the next one). The
// command under test runs as it would for a user, nested loops and all; a
// window opened while a step is typing into another is answered by the next
// step, and the window being answered is never handed to a second step.
class ModalScript final : public QObject {
 public:
  using Step = std::function<void(QWidget* modal)>;

  ModalScript();
  ~ModalScript() override;

  ModalScript& Then(Step step);
  // Runs the command (a menu item's trigger, say) while the steps answer the
  // modal windows it opens.
  void Run(const std::function<void()>& command);
  // True when every step has run.
  bool Finished() const { return steps_.empty(); }
  // Modal windows that showed up after the last step; each was closed.
  int unexpected() const { return unexpected_; }
  // Closes whatever modal windows are still open, so a failed test never
  // hangs in a nested loop.
  static void CloseAllModals();

 private:
  void Poll();

  std::deque<Step> steps_;
  int unexpected_ = 0;
  bool stepPending_ = false;
  // A window is answered only when two polls in a row find it: a window seen
  // just as it closes (its question answered, its loop not yet left) is
  // gone by the next poll.
  QWidget* seen_ = nullptr;
  // The windows whose steps are running, innermost last.
  std::vector<QPointer<QWidget>> answering_;
  QTimer timer_;
};

}  // namespace ferrovane::test
