#pragma once

#include <QLocale>

namespace ferrovane::ui {

// Puts the program, and Qt's own dialogs and buttons, in the first of the
// locale's languages that it has a translation for, and writes numbers the
// way that locale does. Without one (C, POSIX, a language not translated)
// the program stays in its English source texts, with numbers as they stand
// in the files. A later call replaces what an earlier one installed.
void UseLanguageOf(const QLocale& locale);

}  // namespace ferrovane::ui
