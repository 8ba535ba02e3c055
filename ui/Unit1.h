#pragma once

#include <QMainWindow>
#include <QString>
#include <optional>

#include "conversion/footprint_map.h"
#include "conversion/mapped_chooser.h"
#include "ui/progress_bar_sink.h"

class QAction;
class QCheckBox;
class QFileDialog;
class QMenu;
class QMenuBar;
class QProgressBar;

// The main window: the menu starts every command, the two check boxes are
// the conversion options, the progress bar shows the ordering of the
// footprint list.
class TForm1 final : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

 private:
  QWidget* client_;  // the client area under the menu, which holds the controls

 public:
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QProgressBar* ProgressBar1;
  QMenuBar* MainMenu1;
  QMenu* File1;
  QAction* ReadLibrary1;
  QAction* ProcessNetlist1;
  QAction* ClearLibrary1;
  QAction* ViewLibrary1;
  QAction* ReadFootprintMap1;
  QAction* SaveFootprintMap1;
  QAction* Exit1;
  QMenu* Help1;
  QAction* About1;
  QAction* Help2;
  QFileDialog* OpenDialog1;
  QFileDialog* SaveDialog1;
  // The footprint map's dialogs.
  QFileDialog* OpenDialog2;
  QFileDialog* SaveDialog2;

 public slots:
  void ReadLibrary1Click();
  void ProcessNetlist1Click();
  void ClearLibrary1Click();
  void ViewLibrary1Click();
  void ReadFootprintMap1Click();
  void SaveFootprintMap1Click();
  void Exit1Click();
  void About1Click();
  void Help2Click();

 private:
  void BuildMenu();
  // Shows a file dialog with the given filter (numbered from 1) and title,
  // offering the name chosen last in it; answers the chosen file's name for
  // the file routines, or false when the user cancelled. A default extension
  // is added to a name without one that names no file.
  bool ShowFileDialog(QFileDialog* dialog, int filterIndex, const QString& title,
                      const QString& defaultExtension, QString& chosen, std::string& fileName);

  ferrovane::ui::ProgressBarSink progress_;
  // The names chosen last in each dialog, offered again as they were chosen.
  QString openChosen_;
  QString saveChosen_;
  QString mapOpenChosen_;
  QString mapSaveChosen_;
  // The footprint map read last, which answers the components it names, and
  // every component answered since the program started, for Save Footprint
  // Map. Without a map read, every component is asked as designed.
  std::optional<ferrovane::FootprintMap> map_;
  ferrovane::RecordedFootprints answered_;
};

extern TForm1* Form1;
