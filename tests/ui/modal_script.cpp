#include "modal_script.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace ferrovane::test {

ModalScript::ModalScript() {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &ModalScript::Poll);
}

void ModalScript::Run(const std::function<void()>& command) {
  timer_.start();
  command();
  timer_.stop();
}

ModalScript::~ModalScript() { timer_.stop(); }

ModalScript& ModalScript::Then(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

void ModalScript::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (stepPending_) return;
  // A step's keys and clicks let events through, this timer's among them: the
  // window it is answering waits until it is done.
  if (std::find(answering_.begin(), answering_.end(), modal) != answering_.end()) return;
  if (!modal || !modal->isVisible() || modal != seen_) {
    seen_ = modal;
    return;
  }
  seen_ = nullptr;
  if (steps_.empty()) {
    ++unexpected_;
    CloseAllModals();
    return;
  }
  // The step runs from its own event, not inside this timer's: a step that
  // opens a further modal window (a question, say) would otherwise hold the
  // timer, and nothing would answer that window.
  stepPending_ = true;
  QTimer::singleShot(0, this, [this, modal = QPointer<QWidget>(modal)] {
    stepPending_ = false;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (!modal) return;
    answering_.push_back(modal);
    step(modal);
    answering_.pop_back();
  });
}

void ModalScript::CloseAllModals() {
  while (QWidget* modal = QApplication::activeModalWidget()) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->done(QDialog::Rejected);
    } else {
      modal->close();
    }
    QApplication::processEvents();
  }
}

}  // namespace ferrovane::test
