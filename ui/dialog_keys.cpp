#include "ui/dialog_keys.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace ferrovane::ui {

bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

namespace {

// A dialog sees the keys that its focus widget did not take; Escape is one
// of them, and would reject the dialog.
class EscapeSwallower final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      event->accept();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

// A push button that is neither default nor auto-default ignores Enter.
class EnterPresser final : public QObject {
 public:
  explicit EnterPresser(QPushButton* button) : QObject(button), button_(button) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == button_ && event->type() == QEvent::KeyPress &&
        IsEnter(static_cast<QKeyEvent*>(event))) {
      if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) button_->click();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPushButton* button_;
};

}  // namespace

EnterRepeats::EnterRepeats(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool EnterRepeats::IsRepeat(const QKeyEvent* press) const {
  return press->isAutoRepeat() || (press->timestamp() != 0 && press->timestamp() == lastRelease_);
}

bool EnterRepeats::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease && IsEnter(static_cast<QKeyEvent*>(event)))
    lastRelease_ = static_cast<QKeyEvent*>(event)->timestamp();
  return QObject::eventFilter(watched, event);
}

void KeepOpenOnEscape(QDialog* dialog) { dialog->installEventFilter(new EscapeSwallower(dialog)); }

void PressOnEnterWhenFocused(QPushButton* button) {
  button->installEventFilter(new EnterPresser(button));
}

}  // namespace ferrovane::ui
