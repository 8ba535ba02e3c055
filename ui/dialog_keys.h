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
// busy machine they may come apart. Windows marks a press as a repeat when
// it thinks the key was down already; Wine thinks so whenever it missed the
// release, which went to a window that had just closed, and so marks the
// next real press too. A marked press therefore counts as a repeat only of a
// press the program saw and whose release it did not. Watches the whole
// application, since the release may reach a window that is not the one that
// gets the press.
class EnterRepeats final : public QObject {
 public:
  explicit EnterRepeats(QObject* parent);

  // For the press being delivered: the application's filter has seen it.
  bool IsRepeat(const QKeyEvent* press) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SawPress(const QKeyEvent* press);

  quint64 lastRelease_ = 0;
  // The last press seen, by its time: a key event passes the application's
  // filter once for each widget it is offered to.
  quint64 lastPress_ = 0;
  bool held_ = false;
  bool heldBeforePress_ = false;
};

// Whether a dialog that Enter answers closes on the key's release rather
// than its press. On Windows it does: a window that closes on the press
// leaves the release to the next one, and Wine loses it on the way, taking
// the next press for a repeat. Elsewhere the press answers, as designed.
constexpr bool kAnswerOnEnterRelease =
#ifdef _WIN32
    true;
#else
    false;
#endif

// Escape leaves the dialog open: none of the program's dialogs has a cancel
// button, so the key has nothing to press.
void KeepOpenOnEscape(QDialog* dialog);

// Enter presses the button while it has the focus, as Space does, without
// making it the dialog's default button. A held Enter presses it once; with
// `repeats`, also when the system marks fresh presses as repeats.
void PressOnEnterWhenFocused(QPushButton* button, const EnterRepeats* repeats = nullptr);

}  // namespace ferrovane::ui
