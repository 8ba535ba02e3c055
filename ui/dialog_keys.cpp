/*
 * Event filters that decide what Enter and Escape do in dialogs. EnterRepeats watches the whole
 * application and records when Enter went down and up; EnterPresser, installed on one button, asks
 * it whether a press is a repeat and clicks on the press or the release, as the platform requires.
 * Qt runs the application's filters before an object's own, so the record is up to date when the
 * button's filter reads it.
 */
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
  // The button owns this filter; `repeats` is only borrowed and must outlive it.
  EnterPresser(QPushButton* button, const EnterRepeats* repeats)
      : QObject(button), button_(button), repeats_(repeats) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != button_ || !IsKey(event)) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!IsEnter(key)) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
      const bool repeat = repeats_ ? repeats_->IsRepeat(key) : key->isAutoRepeat();
      if (!repeat) {
        pressed_ = true;
        if (!kAnswerOnEnterRelease) Click();
      }
    } else if (!key->isAutoRepeat() && pressed_) {
      // Clicks only for a release whose fresh press this button received; one that began on
      // another widget does nothing here.
      Click();
    }
    // Enter is consumed even when it clicks nothing, so a repeat cannot travel on to the dialog
    // and press its default button.
    return true;
  }

 private:
  static bool IsKey(const QEvent* event) {
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  }

  void Click() {
    // Cleared before the click, whose handlers may run an event loop and bring further keys before
    // it returns.
    pressed_ = false;
    button_->click();
  }

  QPushButton* button_;
  const EnterRepeats* repeats_;
  bool pressed_ = false;
};

}  // namespace

EnterRepeats::EnterRepeats(QObject* parent) : QObject(parent) {
  // The application object must exist before this is constructed.
  QCoreApplication::instance()->installEventFilter(this);
}

bool EnterRepeats::IsRepeat(const QKeyEvent* press) const {
  // A release and a press both timed 5000 are one repeat of a held key, even if the press is not
  // marked so.
  if (press->timestamp() != 0 && press->timestamp() == lastRelease_) return true;
  if (!press->isAutoRepeat()) return false;
  // Without a time the presses cannot be told apart: the system's mark holds.
  return press->timestamp() == 0 || heldBeforePress_;
}

void EnterRepeats::SawPress(const QKeyEvent* press) {
  // The same press can pass here several times. Counting it twice would find held_ already true
  // and turn a fresh press into a repeat.
  if (press->timestamp() != 0 && press->timestamp() == lastPress_) return;
  lastPress_ = press->timestamp();
  // Saved before held_ is set, so that IsRepeat can tell whether the key was down before this
  // press.
  heldBeforePress_ = held_;
  held_ = true;
}

bool EnterRepeats::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsEnter(key)) {
      if (event->type() == QEvent::KeyPress) {
        SawPress(key);
      } else {
        lastRelease_ = key->timestamp();
        // X's repeats come with releases of their own, marked as repeats.
        if (!key->isAutoRepeat()) held_ = false;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

void KeepOpenOnEscape(QDialog* dialog) { dialog->installEventFilter(new EscapeSwallower(dialog)); }

void PressOnEnterWhenFocused(QPushButton* button, const EnterRepeats* repeats) {
  button->installEventFilter(new EnterPresser(button, repeats));
}

}  // namespace ferrovane::ui
