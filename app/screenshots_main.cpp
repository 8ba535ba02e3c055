// Shows each window of the desktop program as a user would see it and saves
// a picture of it, for the README: ferrovane-screenshots FOLDER
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>

#include <cstdio>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/forms.h"

namespace {

bool Save(QWidget* window, const QString& path) {
  window->show();
  window->raise();
  // Let the window system map and paint the window first.
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 200) QApplication::processEvents(QEventLoop::AllEvents, 10);
  const bool saved = window->grab().save(path);
  window->hide();
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: ferrovane-screenshots FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  CreateForms();
  Form2->footprintList().AppendEntries({"AXIAL0.4    ", "DIP14       ", "DIP8        ",
                                        "SO14        ", "SO8         ", "TO-220      "});
  Form2->footprintList().SetCurrentText("DIP14       ");
  Form2->Label1->setText(QStringLiteral(" Choose package for U1 74LS00"));
  Form2->Label1->adjustSize();
  bool saved = Save(Form1, folder.filePath(QStringLiteral("main-window.png")));
  saved = Save(Form2, folder.filePath(QStringLiteral("footprint-dialog.png"))) && saved;
  saved = Save(AboutBox, folder.filePath(QStringLiteral("about-box.png"))) && saved;
  saved = Save(Form4, folder.filePath(QStringLiteral("help-window.png"))) && saved;
  DestroyForms();
  return saved ? 0 : 1;
}
