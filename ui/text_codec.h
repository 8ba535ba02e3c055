#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ferrovane::ui {

// The core handles 8-bit text byte by byte; the widgets show it as Latin-1,
// so every byte value comes back unchanged.
inline QString ToQString(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToBytes(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace ferrovane::ui
