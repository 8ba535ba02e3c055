// Runs the window tests in a real QApplication, headless unless a display
// platform is asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ferrovane"));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
