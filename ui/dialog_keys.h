#pragma once

#include <QObject>

class QDialog;
class QKeyEvent;
class QPushButton;

namespace ferrovane::ui {

// Return on the main keyboard or Enter on the keypad: both answer a dialog.
bool IsEnter(const QKeyEvent* event);

// Tells the repeats of a held Enter, also those that reach the program as
// fresh presses. X sends each repeat as a release and a press with the same
// time; Qt marks them as repeats only when it sees both at once, and on a
// busy machine they may come apart. Watches the whole application, since the
// release may reach a window that is not the one that gets the press.
class EnterRepeats final : public QObject {
 public:
  explicit EnterRepeats(QObject* parent);

  bool IsRepeat(const QKeyEvent* press) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  quint64 lastRelease_ = 0;
};

// Escape leaves the dialog open: none of the program's dialogs has a cancel
// button, so the key has nothing to press.
void KeepOpenOnEscape(QDialog* dialog);

// Enter presses the button while it has the focus, as Space does, without
// making it the dialog's default button.
void PressOnEnterWhenFocused(QPushButton* button);

}  // namespace ferrovane::ui
