#pragma once

// The desktop program ended from outside while a conversion runs: by a
// signal (a logout's SIGTERM, a closed terminal's SIGHUP, Ctrl+C), by a
// fatal error (Qt's qFatal, as its X platform ends on a lost display) or by
// exit() (Xlib's end on a lost display), or on Windows by the end of the
// session (WM_ENDSESSION). Each removes the temporary file
// that holds the new target, which the target's own bytes outlive; a signal
// is taken in the event loop, so that a copy into place is always finished
// first, and then ends the program as the signal would. Installed once,
// after the QApplication is made.
namespace ferrovane::ui {

void CleanUpWhenEndedFromOutside();

}  // namespace ferrovane::ui
