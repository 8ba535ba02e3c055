#include "ui/program_icon.h"

#include <QSize>
#include <QString>

namespace ferrovane::ui {

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/ferrovane/icons/ferrovane-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace ferrovane::ui
