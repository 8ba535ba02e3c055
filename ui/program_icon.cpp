#include "ui/program_icon.h"

#include <QDir>
#include <QString>

namespace ferrovane::ui {

QIcon ProgramIcon() {
  // Every size the build rendered into the resources; QIcon reads each one's
  // size from the file.
  const QDir renders(QStringLiteral(":/ferrovane/icons"));
  QIcon icon;
  for (const QString& name : renders.entryList(QDir::Files)) icon.addFile(renders.filePath(name));
  return icon;
}

}  // namespace ferrovane::ui
