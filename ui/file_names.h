#pragma once

#include <QString>
#include <string>

namespace ferrovane::ui {

// File names pass between the widgets and the core as the core reads them:
// UTF-8 on Windows, where it opens files by their UTF-16 names, and the
// system's own bytes elsewhere. Qt's 8-bit names are the ANSI code page on
// Windows, which has no room for most letters beyond it.
std::string ToFileName(const QString& name);
QString FromFileName(const std::string& name);

// The name as the user knows it from the system's own windows: absolute, and
// with backslashes on Windows.
QString FullName(const std::string& name);

}  // namespace ferrovane::ui
