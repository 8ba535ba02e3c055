// Runs the window tests in a real QApplication, headless unless a display
// platform is asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

#include "ui/translations.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ferrovane"));
  // The English source texts, whatever the machine's locale; the tests of
  // other languages install theirs.
  ferrovane::ui::UseLanguageOf(QLocale::c());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
