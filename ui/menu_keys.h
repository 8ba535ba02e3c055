#pragma once

class QMenuBar;

namespace ferrovane::ui {

// The menu bar's keys as on the designed platform: Alt pressed and released
// alone, or F10, puts the menu bar into keyboard mode (its first menu
// highlighted, the arrows and the access letters choose); the same key
// again leaves it. Alt with an access letter opens that menu.
void UseMenuBarKeys(QMenuBar* menuBar);

}  // namespace ferrovane::ui
