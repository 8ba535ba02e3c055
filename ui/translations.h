#pragma once

#include <QLocale>
#include <cstddef>

namespace ferrovane::ui {

// Puts the program, and Qt's own dialogs and buttons, in the first of the
// locale's languages that it has a translation for, and writes numbers the
// way that locale does. Without one (C, POSIX, a language not translated)
// the program stays in its English source texts, with numbers as they stand
// in the files. A later call replaces what an earlier one installed.
void UseLanguageOf(const QLocale& locale);

// A count as tr() takes it, to choose the plural form ("%Ln pins").
inline int PluralCount(std::size_t count) { return static_cast<int>(count); }

}  // namespace ferrovane::ui
