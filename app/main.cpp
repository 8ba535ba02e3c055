// The desktop program: creates its four windows, shows the main one and runs
// until it is closed.
#include <QApplication>

#include "ferrovane/version.h"
#include "ui/Unit1.h"
#include "ui/ended_from_outside.h"
#include "ui/error_box.h"
#include "ui/forms.h"
#include "ui/program_icon.h"
#include "ui/translations.h"

// The desktop entry's and the AppStream metadata's texts, translated with the
// program's own: the build writes each language's into those files.
[[maybe_unused]] constexpr const char* kDesktopEntryTexts[] = {
    QT_TRANSLATE_NOOP("DesktopEntry", "Netlist converter"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Convert PADS PCB netlists into Protel Autotrax netlists"),
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // A target being replaced keeps its old bytes, and nothing is left beside
  // it, however the program is ended.
  ferrovane::ui::CleanUpWhenEndedFromOutside();
  QApplication::setApplicationName(QString::fromLatin1(ferrovane::ui::kApplicationTitle));
  QApplication::setApplicationVersion(QString::fromLatin1(ferrovane::kVersion));
  QApplication::setWindowIcon(ferrovane::ui::ProgramIcon());
  ferrovane::ui::UseLanguageOf(QLocale::system());
  CreateForms();
  Form1->show();
  const int status = QApplication::exec();
  DestroyForms();
  return status;
}
