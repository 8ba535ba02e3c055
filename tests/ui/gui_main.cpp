// Runs the window tests in a real QApplication, headless unless a display
// platform is asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ferrovane"));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
