// Shows each window of the desktop program as a user would see it and saves
// a picture of it, for the README: ferrovane-screenshots FOLDER [LIBRARY]
// (LIBRARY: a library in Autotrax's layout, whose footprints the footprint
// dialog draws).
//
// The footprint dialog is shown as a conversion shows it, with a library
// read into its list and the list opened; the File menu as opened from the
// keyboard; the error box is the one a failed Read Library shows.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "library/footprint_library.h"
#include "platform/byte_stream.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/error_box.h"
#include "ui/forms.h"
#include "ui/translations.h"

namespace {

// Lets the window system map and paint what was shown.
void LetItPaint() {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool Report(bool saved, const QString& path) {
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

bool Save(QWidget* window, const QString& path) {
  window->show();
  window->raise();
  LetItPaint();
  const bool saved = window->grab().save(path);
  window->hide();
  return Report(saved, path);
}

// What the screen shows over the window, so that the window's popups are in
// the picture too.
bool SaveScreenArea(QWidget* window, QRect area, const QString& path) {
  area.translate(window->geometry().topLeft());
  return Report(
      window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path),
      path);
}

// Saves a picture of the modal window that the command opens, then closes it.
bool SaveModal(const std::function<void()>& command,
               const std::function<bool(QWidget* modal)>& picture) {
  bool saved = false;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    LetItPaint();
    saved = picture(modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Accepted);
  });
  command();
  return saved;
}

// A small Autotrax library with names as TRAXSTD.LIB holds them.
std::string LibraryBytes() {
  const std::vector<std::string> names = {"DIP14", "SO8",    "AXIAL0.4", "DIP8", "TO-220",
                                          "SO14",  "RAD0.2", "DIP16",    "SIP8", "AXIAL0.3"};
  std::string bytes(16, '\0');
  bytes[0] = 'L';
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string record(32, '\0');
    record[0] = i + 1 == names.size() ? 13 : 'R';
    record.replace(3, names[i].size(), names[i]);
    bytes += record;
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(ferrovane::ui::kApplicationTitle));
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: ferrovane-screenshots FOLDER [LIBRARY]\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // In the language of the locale it is started in, as the program is.
  ferrovane::ui::UseLanguageOf(QLocale::system());
  CreateForms();
  const std::string library = LibraryBytes();
  ferrovane::MemorySource source(library);
  ferrovane::NoProgress progress;
  ferrovane::ReadFootprintLibrary(source, "TRAXSTD.LIB", Form2->footprintList(), progress);
  if (argc == 3) ferrovane::ReadFootprintLibrary(argv[2], Form2->footprintList(), progress);
  Form2->footprintList().SetCurrentText("DIP14");
  // The pins a 14-pin gate and a 16-pin counter use in their nets.
  std::vector<std::string> gatePins, counterPins;
  for (int pin = 1; pin <= 16; ++pin) {
    if (pin <= 14) gatePins.push_back(std::to_string(pin));
    counterPins.push_back(std::to_string(pin));
  }

  bool saved = Save(Form1, folder.filePath(QStringLiteral("main-window.png")));
  Form1->show();
  LetItPaint();
  // The File menu opened from the keyboard (Alt+F), its access letters shown.
  Form1->MainMenu1->setActiveAction(Form1->File1->menuAction());
  LetItPaint();
  saved = SaveScreenArea(Form1,
                         Form1->geometry()
                             .united(Form1->File1->geometry())
                             .translated(-Form1->geometry().topLeft()),
                         folder.filePath(QStringLiteral("file-menu.png"))) &&
          saved;
  Form1->File1->hide();
  saved = SaveModal(
              [&gatePins] {
                Form2->ChooseFootprint(
                    {" Choose package for U1 74LS00", "U1", "74LS00", {}, &gatePins});
              },
              [&folder](QWidget*) {
                Form2->ComboBox1->showPopup();
                Form2->ComboBox1->view()->setCurrentIndex(
                    Form2->ComboBox1->model()->index(Form2->ComboBox1->currentIndex(), 0));
                LetItPaint();
                const QRect list = Form2->ComboBox1->view()->window()->geometry().translated(
                    -Form2->geometry().topLeft());
                const bool done =
                    SaveScreenArea(Form2, Form2->rect().united(list),
                                   folder.filePath(QStringLiteral("footprint-dialog.png")));
                Form2->ComboBox1->hidePopup();
                return done;
              }) &&
          saved;
  // The footprint a part's pins do not fit: the pads it lacks are named.
  saved =
      SaveModal(
          [&counterPins] {
            Form2->ChooseFootprint(
                {" Choose package for U2 74LS161", "U2", "74LS161", {}, &counterPins});
          },
          [&folder](QWidget* modal) {
            return Report(modal->grab().save(folder.filePath(QStringLiteral("footprint-pins.png"))),
                          folder.filePath(QStringLiteral("footprint-pins.png")));
          }) &&
      saved;
  saved = SaveModal(
              [&progress] {
                // A library that is not there: "File not found". The name is
                // the same on every machine, so that the picture does not
                // show the folder it was taken in.
                const std::string missing = "/tmp/TRAXSTD.LIB";
                ferrovane::ui::RunCommand(Form1, [&] {
                  ferrovane::ReadFootprintLibrary(missing, Form2->footprintList(), progress);
                });
              },
              [&folder](QWidget* modal) {
                return Report(modal->grab().save(folder.filePath(QStringLiteral("error-box.png"))),
                              folder.filePath(QStringLiteral("error-box.png")));
              }) &&
          saved;
  Form1->hide();
  saved = Save(AboutBox, folder.filePath(QStringLiteral("about-box.png"))) && saved;
  saved = Save(Form4, folder.filePath(QStringLiteral("help-window.png"))) && saved;
  DestroyForms();
  return saved ? 0 : 1;
}
