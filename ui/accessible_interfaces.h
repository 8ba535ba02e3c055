#pragma once

// What the windows tell assistive technology beyond what Qt's own
// interfaces tell: the footprint dialog's combo box by the question it
// answers, and the footprint drawing as a graphic told in words. Installed
// once, before the first window is made; Qt asks the factory for every
// object it has no interface cached for.
class QComboBox;

namespace ferrovane::ui {

void InstallAccessibleInterfaces();

// Has assistive technology name an editable combo box by its accessible
// name, the question it answers, with its text as the value. Called before
// anything asks about the box.
void NameByQuestion(QComboBox* comboBox);

}  // namespace ferrovane::ui
