#pragma once

namespace ferrovane::ui {

// Keeps the keyboard focus in the modal window the program shows. A list
// that pops up as a modal window is shown (a file dialog's completion list
// filled late, on a loaded machine) puts Qt in its popup mode, in which the
// window the window system activates is not made the active one; when the
// list closes, Qt gives the focus back to the window that was active before,
// the main window, which the modal window blocks. A list that belongs to no
// shown window, or to one a modal window blocks, is closed as the modal
// window shows or as the list itself shows, and once the last list closes
// the modal window is made the active one again.
void KeepFocusInModalWindows();

}  // namespace ferrovane::ui
