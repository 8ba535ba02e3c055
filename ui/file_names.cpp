/*
 * Converts file names between Qt strings and the core's bytes; each platform's two directions use
 * one encoding and must change together.
 */
#include "ui/file_names.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ferrovane::ui {

std::string ToFileName(const QString& name) {
#ifdef _WIN32
  return name.toUtf8().toStdString();
#else
  return QFile::encodeName(name).toStdString();
#endif
}

QString FromFileName(const std::string& name) {
  const QByteArray bytes = QByteArray::fromStdString(name);
#ifdef _WIN32
  return QString::fromUtf8(bytes);
#else
  return QFile::decodeName(bytes);
#endif
}

QString FullName(const std::string& name) {
  // A relative name is taken from the current directory; the file need not exist.
  return QDir::toNativeSeparators(QFileInfo(FromFileName(name)).absoluteFilePath());
}

}  // namespace ferrovane::ui
