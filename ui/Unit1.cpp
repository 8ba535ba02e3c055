#include "ui/Unit1.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QProgressBar>

#include "conversion/convert_netlist_files.h"
#include "conversion/save_footprint_map.h"
#include "library/footprint_library.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/error_box.h"
#include "ui/file_names.h"
#include "ui/menu_keys.h"
#include "ui/warnings_box.h"
#include "ui/window_design.h"

TForm1* Form1 = nullptr;

namespace {

// OpenDialog1's default extension, which both of its commands share.
const QString kLibraryExtension = QStringLiteral("lib");
const QString kMapExtension = QStringLiteral("map");

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, int top) {
  auto* checkBox = new QCheckBox(caption, parent);
  checkBox->setObjectName(QString::fromLatin1(name));
  checkBox->setGeometry(88, top, 121, 17);
  checkBox->setChecked(true);
  return checkBox;
}

// Windows' own dialogs on Windows, as its users know them; elsewhere Qt's
// own, the same on every desktop. Where the platform has no dialogs of its
// own, as headless, Qt's are shown on Windows too. "*" stands for all files:
// "*.*" would pass over names without a dot in Qt's dialogs.
QFileDialog* MakeFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode,
                            const QStringList& filters, const QString& title) {
  auto* dialog = new QFileDialog(parent, title);
  dialog->setObjectName(QString::fromLatin1(name));
#ifndef _WIN32
  dialog->setOption(QFileDialog::DontUseNativeDialog);
#endif
  dialog->setAcceptMode(mode);
  // No check that a chosen file exists: a missing source is reported when
  // it is opened.
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilters(filters);
  return dialog;
}

// The name as typed when it names a file; otherwise, without an extension,
// the name with the default one.
QString WithDefaultExtension(const QString& name, const QString& extension) {
  if (extension.isEmpty() || QFileInfo::exists(name)) return name;
  if (QFileInfo(name).fileName().contains(QLatin1Char('.'))) return name;
  return name + QLatin1Char('.') + extension;
}

// The name field's completion list may still be open when Enter accepts the
// dialog; it would keep the mouse grabbed and swallow the next click.
void CloseCompletionLists(QFileDialog* dialog) {
  for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
    if (completer->popup()->isVisible()) completer->popup()->hide();
  }
}

QProgressBar* MakeProgressBar(QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(QStringLiteral("ProgressBar1"));
  bar->setRange(0, 100);
  bar->setGeometry(16, 96, 249, 25);
  bar->setVisible(false);
  // It counts the passes of the footprint list's sort.
  bar->setAccessibleName(TForm1::tr("Sorting the footprint list"));
  return bar;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      client_(new QWidget(this)),
      CheckBox1(MakeCheckBox(client_, "CheckBox1", tr("Write Components"), 8)),
      CheckBox2(MakeCheckBox(client_, "CheckBox2", tr("Write Nets"), 32)),
      ProgressBar1(MakeProgressBar(client_)),
      progress_(ProgressBar1) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(tr("Ferrovane netlist converter"));
  ferrovane::ui::UseDesignedFont(this);
  ferrovane::ui::SetDesignedGeometry(this, QRect(283, 187, 297, 194));
  ferrovane::ui::WidenToText(CheckBox1);
  ferrovane::ui::WidenToText(CheckBox2);

  client_->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client_);
  setTabOrder(ProgressBar1, CheckBox1);
  setTabOrder(CheckBox1, CheckBox2);

  BuildMenu();
  const QString allFiles = tr("All files (*)");
  OpenDialog1 = MakeFileDialog(this, "OpenDialog1", QFileDialog::AcceptOpen,
                               {tr("LIB files (*.lib)"), allFiles, tr("Net lists (*.net)")},
                               tr("Choose source file"));
  SaveDialog1 = MakeFileDialog(this, "SaveDialog1", QFileDialog::AcceptSave,
                               {tr("Net list files (*.net)"), allFiles}, QString());
  const QStringList mapFilters = {tr("Footprint maps (*.map)"), allFiles};
  OpenDialog2 = MakeFileDialog(this, "OpenDialog2", QFileDialog::AcceptOpen, mapFilters,
                               tr("Choose Footprint Map"));
  SaveDialog2 = MakeFileDialog(this, "SaveDialog2", QFileDialog::AcceptSave, mapFilters,
                               tr("Save Footprint Map"));
}

void TForm1::BuildMenu() {
  // The access letters are the ones the designed platform's menus assign
  // themselves: the first letter not yet taken in each menu.
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  MainMenu1->setAccessibleName(tr("Menu"));
  File1 = MainMenu1->addMenu(tr("&File"));
  File1->setObjectName(QStringLiteral("File1"));
  File1->setAccessibleName(tr("File"));
  const auto item = [this](QMenu* menu, const char* name, const QString& caption,
                           void (TForm1::*handler)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  ReadLibrary1 = item(File1, "ReadLibrary1", tr("&Read Library"), &TForm1::ReadLibrary1Click);
  ProcessNetlist1 =
      item(File1, "ProcessNetlist1", tr("&Process Netlist"), &TForm1::ProcessNetlist1Click);
  ClearLibrary1 = item(File1, "ClearLibrary1", tr("&Clear Library"), &TForm1::ClearLibrary1Click);
  ViewLibrary1 = item(File1, "ViewLibrary1", tr("&View Library"), &TForm1::ViewLibrary1Click);
  ReadFootprintMap1 =
      item(File1, "ReadFootprintMap1", tr("Read Footprint &Map"), &TForm1::ReadFootprintMap1Click);
  SaveFootprintMap1 =
      item(File1, "SaveFootprintMap1", tr("&Save Footprint Map"), &TForm1::SaveFootprintMap1Click);
  Exit1 = item(File1, "Exit1", tr("E&xit"), &TForm1::Exit1Click);
  Help1 = MainMenu1->addMenu(tr("&Help", "menu"));
  Help1->setObjectName(QStringLiteral("Help1"));
  Help1->setAccessibleName(tr("Help", "menu"));
  About1 = item(Help1, "About1", tr("&About"), &TForm1::About1Click);
  Help2 = item(Help1, "Help2", tr("&Help", "command"), &TForm1::Help2Click);
  ferrovane::ui::UseMenuBarKeys(MainMenu1);
}

bool TForm1::ShowFileDialog(QFileDialog* dialog, int filterIndex, const QString& title,
                            const QString& defaultExtension, QString& chosen,
                            std::string& fileName) {
  // The filter before the name: choosing a filter in a save dialog rewrites
  // the offered name's extension.
  dialog->selectNameFilter(dialog->nameFilters().value(filterIndex - 1));
  if (!chosen.isEmpty()) dialog->selectFile(chosen);
  dialog->setWindowTitle(title);
  const int answer = dialog->exec();
  CloseCompletionLists(dialog);
  if (answer != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return false;
  chosen = WithDefaultExtension(dialog->selectedFiles().constFirst(), defaultExtension);
  fileName = ferrovane::ui::ToFileName(chosen);
  return true;
}

void TForm1::ReadLibrary1Click() {
  ferrovane::ui::RunCommand(this, [this] {
    std::string library;
    if (!ShowFileDialog(OpenDialog1, 1, tr("Choose Component library"), kLibraryExtension,
                        openChosen_, library))
      return;
    ferrovane::ui::LibraryWarningList warnings;
    ferrovane::ReadFootprintLibrary(library, Form2->footprintList(), progress_, warnings);
    ferrovane::ui::ShowLibraryWarnings(this, warnings);
  });
}

void TForm1::ProcessNetlist1Click() {
  ferrovane::ui::RunCommand(this, [this] {
    std::string source, target;
    if (!ShowFileDialog(OpenDialog1, 3, tr("Choose Source Net List"), kLibraryExtension,
                        openChosen_, source))
      return;
    if (!ShowFileDialog(SaveDialog1, 1, tr("Choose Output Net List file"), QString(), saveChosen_,
                        target))
      return;
    // The target is written in place and keeps what was written; a target
    // that is the source is refused before anything is opened.
    ferrovane::NetlistFileConversion conversion;
    conversion.source.name = source;
    conversion.target.name = target;
    conversion.options = {CheckBox1->isChecked(), CheckBox2->isChecked()};
    ferrovane::ui::SourceWarnings warnings;
    // The dialog tells each part's pins, and, with a library read, the
    // conversion ends with the footprints and pads that do not fit.
    conversion.readPinsFirst = true;
    const std::vector<ferrovane::FootprintEntry> library = Form2->footprintList().Entries();
    if (!library.empty()) conversion.library = &library;
    ferrovane::MappedChooser chooser(map_ ? &*map_ : nullptr, *Form2, answered_);
    Form2->BeginConversion();
    if (ferrovane::ConvertNetlistFiles(conversion, chooser, warnings) ==
        ferrovane::ConversionResult::Completed)
      ferrovane::ui::ShowSourceWarnings(this, warnings);
  });
}

void TForm1::ReadFootprintMap1Click() {
  ferrovane::ui::RunCommand(this, [this] {
    std::string fileName;
    if (!ShowFileDialog(OpenDialog2, 1, tr("Choose Footprint Map"), QString(), mapOpenChosen_,
                        fileName))
      return;
    // A map that cannot be read leaves the one read before.
    map_ = ferrovane::FootprintMap::Read(fileName);
  });
}

void TForm1::SaveFootprintMap1Click() {
  ferrovane::ui::RunCommand(this, [this] {
    std::string fileName;
    if (!ShowFileDialog(SaveDialog2, 1, tr("Save Footprint Map"), kMapExtension, mapSaveChosen_,
                        fileName))
      return;
    ferrovane::SaveFootprintMap(fileName, map_ ? &*map_ : nullptr, answered_);
  });
}

void TForm1::ClearLibrary1Click() { Form2->footprintList().Clear(); }

void TForm1::ViewLibrary1Click() { Form2->exec(); }

void TForm1::Exit1Click() { close(); }

void TForm1::About1Click() { AboutBox->exec(); }

void TForm1::Help2Click() { Form4->exec(); }
