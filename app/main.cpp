// The desktop program: creates its four windows, shows the main one and runs
// until it is closed.
#include <QApplication>

#include "ferrovane/version.h"
#include "ui/Unit1.h"
#include "ui/error_box.h"
#include "ui/forms.h"
#include "ui/program_icon.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(ferrovane::ui::kApplicationTitle));
  QApplication::setApplicationVersion(QString::fromLatin1(ferrovane::kVersion));
  QApplication::setWindowIcon(ferrovane::ui::ProgramIcon());
  CreateForms();
  Form1->show();
  const int status = QApplication::exec();
  DestroyForms();
  return status;
}
