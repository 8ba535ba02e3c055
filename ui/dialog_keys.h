#pragma once

class QDialog;
class QPushButton;

namespace ferrovane::ui {

// Escape leaves the dialog open: none of the program's dialogs has a cancel
// button, so the key has nothing to press.
void KeepOpenOnEscape(QDialog* dialog);

// Enter presses the button while it has the focus, as Space does, without
// making it the dialog's default button.
void PressOnEnterWhenFocused(QPushButton* button);

}  // namespace ferrovane::ui
