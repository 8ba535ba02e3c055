#pragma once

#include <QIcon>

namespace ferrovane::ui {

// The program's icon for its windows and the taskbar, in the sizes rendered
// from its SVG when the program was built: showing it needs no SVG reader.
QIcon ProgramIcon();

}  // namespace ferrovane::ui
