#pragma once

#include <QRect>

class QWidget;

namespace ferrovane::ui {

// Modal results, as the windows' callers test them.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// The windows' font: "MS Sans Serif" at 11 pixels, or the system's
// sans-serif where it is missing.
void UseDesignedFont(QWidget* window);

// Places a window at its designed position with its designed outer size
// (frame and title bar included, once the window system tells their size).
void SetDesignedGeometry(QWidget* window, const QRect& outer);

// Whether the platform measures texts: Qt's headless platform on Windows
// knows no fonts, draws no text, and gives measures that are no text's.
bool TextsAreMeasured();

// Widens a control of the designed width whose text, in a language longer
// than the designed one, would be cut; a text that fits keeps the design.
void WidenToText(QWidget* control);

}  // namespace ferrovane::ui
