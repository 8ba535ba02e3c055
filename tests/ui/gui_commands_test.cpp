// The File menu's commands, driven through the real dialogs with keys and
// clicks sent to the windows.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <filesystem>
#include <set>

#include "gui_fixture.h"
#include "support/autotrax_library.h"
#include "support/cli_runner.h"
#include "support/library_files.h"
#include "support/sample_netlist.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#ifdef __linux__
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#endif

namespace ferrovane {
namespace {

using test::Answer;
using test::AnswerFootprint;
using test::CancelDialog;
using test::ChooseFile;
using test::ChooseFromMenu;
using test::ExpectedNetlist;
using test::NameOf;
// A pointer to the function, since a using declaration cannot give it a shorter name.
constexpr auto* Block = &test::ComponentBlock;
using test::GuiTest;
using test::ModalScript;
using test::SampleComponents;
using test::SampleTarget;

// Used just where __linux__ is not defined; the attribute keeps a Linux build from warning about
// it.
[[maybe_unused]] constexpr char kNoFullDevice[] =
    "there is no always-full device such as /dev/full here";

// These are passed to ModalScript::Run, whose steps then answer the dialogs the command opens, one
// step to a dialog.
void ReadLibraryCommand() { ChooseFromMenu(Form1->File1, Form1->ReadLibrary1); }
void ProcessNetlistCommand() { ChooseFromMenu(Form1->File1, Form1->ProcessNetlist1); }
void ReadMapCommand() { ChooseFromMenu(Form1->File1, Form1->ReadFootprintMap1); }
void SaveMapCommand() { ChooseFromMenu(Form1->File1, Form1->SaveFootprintMap1); }

// A key's repeat while it is held down, as the window system reports it.
void RepeatKey(QWidget* window, Qt::Key key, const QString& text) {
  // The last argument marks the press as a repeat. The event goes to the QWindow and not to a
  // widget, so Qt itself passes it on to whatever has the focus, as it does with a real key.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, true);
  QCoreApplication::sendEvent(window->window()->windowHandle(), &press);
  QApplication::processEvents();
}

// Checks the footprint dialog's prompt, then answers it.
ModalScript::Step ExpectQuestion(const QString& line, const QString& text, Answer how) {
  // The step runs later, when the dialog is open, so it keeps copies of the arguments instead of
  // references to them.
  return [=](QWidget* modal) {
    EXPECT_EQ(Form2->Label1->text(), " Choose package for " + line);
    test::AnswerFootprint(text, how)(modal);
  };
}

#ifdef __linux__
// The descriptor this process holds open on the file, or -1.
int OpenDescriptorOf(const std::string& path) {
  // The links in /proc/self/fd hold resolved paths, so the wanted path is resolved too before the
  // two are compared. The weak form also accepts a path that does not exist.
  std::error_code error;
  const auto wanted = std::filesystem::weakly_canonical(path, error);
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const auto target = std::filesystem::read_symlink(entry.path(), error);
    // read_symlink sets or clears the error at each call, so an entry that cannot be read is
    // passed over and the search goes on.
    if (!error && target == wanted) return std::stoi(entry.path().filename().string());
  }
  return -1;
}
#endif

// A file name as the system writes it, with backslashes on Windows: as the
// error boxes show it, and as the tests' folders are named.
std::string Native(const QString& name) { return QDir::toNativeSeparators(name).toStdString(); }
std::string Native(const std::string& name) { return Native(QString::fromStdString(name)); }

// Checks a file dialog's title and selected filter, then chooses the file.
ModalScript::Step ExpectDialog(const char* name, const QString& title, const QString& filter,
                               const std::string& path) {
  // The checks come before the choice, because choosing the file closes the dialog.
  return [=](QWidget* modal) {
    EXPECT_EQ(modal->objectName(), name);
    EXPECT_EQ(modal->windowTitle(), title);
    EXPECT_EQ(static_cast<QFileDialog*>(modal)->selectedNameFilter(), filter);
    ChooseFile(path)(modal);
  };
}

// Checks the error box, then presses its OK button with Enter. The message
// comes first, then the file's full name on a line of its own.
ModalScript::Step ExpectErrorBox(const std::string& text) {
  return [text](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    // A failed ASSERT returns from this step and not from the test; it also needs the lambda to
    // return void.
    ASSERT_NE(box, nullptr) << "expected the error box, got " << modal->objectName().toStdString();
    EXPECT_EQ(box->windowTitle(), "Ferrovane");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    // A screen reader tells the icon by what it means.
    auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(icon)->text(QAccessible::Name), "Error");
    EXPECT_EQ(box->text().toStdString(), text);
    // Room for the title in a large bold font, beside the frame's buttons.
    QFont titleFont = box->font();
    titleFont.setBold(true);
    // A title 80 pixels wide, for example, needs a box of at least 2 * 80 + 100 = 260 pixels.
    EXPECT_GE(box->width(), 2 * QFontMetrics(titleFont).horizontalAdvance("Ferrovane") + 100)
        << "the title may be cut";
    test::PressKey(box, Qt::Key_Return);
  };
}

// Answers Qt's question before an existing file is replaced.
ModalScript::Step AnswerReplace(QMessageBox::StandardButton answer) {
  return [answer](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << "no question before replacing, but "
                            << modal->metaObject()->className() << " "
                            << modal->windowTitle().toStdString();
    EXPECT_TRUE(box->text().contains("already exists")) << box->text().toStdString();
    // The button is found by its role and clicked, so the answer depends neither on its caption
    // nor on which button is the default.
    test::ClickOn(box->button(answer));
  };
}

// The box after a conversion that chose footprints no library read holds:
// it names each of them, and OK closes it.
ModalScript::Step ExpectNotInLibrary(const QStringList& footprints) {
  return [footprints](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << "no warnings box, but " << modal->objectName().toStdString();
    EXPECT_EQ(box->objectName(), "WarningsBox");
    // The names are given as the target holds them: "so14 wide" typed into the dialog is looked
    // for as "SO14".
    for (const QString& footprint : footprints)
      EXPECT_TRUE(box->text().contains("the footprint \"" + footprint + "\", which no library"))
          << box->text().toStdString();
    test::PressKey(box, Qt::Key_Return);
  };
}

// Puts a fresh source and library into the test's folder before each test. The target is not made
// here, so a test that chooses it is asked about replacing it only if the test or an earlier
// conversion has written it.
class GuiCommands : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    test::WriteBytes(source, test::kSampleNetlist);
    // The names are out of order and in mixed case, so that the sorted list differs from the order
    // in the file.
    test::WriteBytes(library, test::LibraryBytes({"so8", "DIP14", "AXIAL0.4"}));
  }

  // Leaves the three names sorted in the combo box, with "so8" as its text, and the open dialog in
  // the test's folder. Tests that call it build on that state.
  void ReadLibrary() {
    ModalScript script;
    script.Then(
        ExpectDialog("OpenDialog1", "Choose Component library", "LIB files (*.lib)", library));
    script.Run(ReadLibraryCommand);
    ASSERT_TRUE(script.Finished());
  }

  QStringList Items() const {
    QStringList items;
    for (int i = 0; i < Form2->ComboBox1->count(); ++i) items << Form2->ComboBox1->itemText(i);
    return items;
  }

  std::string source = dir.File("in.net");
  std::string target = dir.File("out.net");
  std::string library = dir.File("TRAXSTD.LIB");
};

TEST_F(GuiCommands, ReadLibraryFillsTheComboBoxOnceAndOffersTheFileAgain) {
  // The spies must be in place before the read, or they would miss its change to the model.
  QAbstractItemModel* model = Form2->ComboBox1->model();
  QSignalSpy resets(model, &QAbstractItemModel::modelReset);
  QSignalSpy inserts(model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removals(model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
  ReadLibrary();
  // Names are padded with blanks to 12 characters, so the blanks belong to the expected text.
  EXPECT_EQ(Items(), (QStringList{"AXIAL0.4    ", "DIP14       ", "so8         "}));
  // The text is the file's first name, although sorting puts it last in the list.
  EXPECT_EQ(Form2->ComboBox1->currentText(), "so8         ");
  EXPECT_FALSE(Form1->ProgressBar1->isVisible());
  // One step for each of the three names read.
  EXPECT_EQ(Form1->ProgressBar1->maximum(), 3);
  // The four counts are added because it does not matter which signal tells the change, just that
  // there is one. Adding the three names row by row would give 3.
  EXPECT_EQ(resets.count() + inserts.count() + removals.count() + changes.count(), 1)
      << "the combo box's items change once per read";

  // The first click after the dialog closed reaches its target.
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  // The box starts checked, so a click that arrives clears it; a click swallowed by a leftover
  // popup would leave it checked.
  test::ClickOn(Form1->CheckBox1);
  EXPECT_FALSE(Form1->CheckBox1->isChecked());

  ModalScript script;
  script.Then([this](QWidget* modal) {
    const auto selected = static_cast<QFileDialog*>(modal)->selectedFiles();
    EXPECT_EQ(Native(selected.value(0)), library) << "the file chosen last is offered";
    test::PressKey(modal, Qt::Key_Return);
  });
  script.Run(ReadLibraryCommand);
  EXPECT_EQ(Items().size(), 6) << "a library read twice is listed twice";

  ChooseFromMenu(Form1->File1, Form1->ClearLibrary1);
  EXPECT_EQ(Items(), QStringList{});
  EXPECT_EQ(Form2->ComboBox1->currentText(), "");
}

TEST_F(GuiCommands, OpenDialogAddsTheDefaultExtensionOnlyToANameThatNamesNoFile) {
  const struct {
    const char* typed;  // the name typed into the dialog
    const char* file;   // the library file there is
  } cases[] = {
      {"TRAXSTD", "TRAXSTD"},  // an existing file without an extension
      {"mine", "mine.lib"},    // no such file: the default extension
      {"old.LIB", "old.LIB"},  // a name with an extension stays as typed
  };
  // Each library holds a single name, that of its own file, so the combo box's text proves which
  // file was opened.
  for (const auto& c : cases) {
    test::WriteBytes(dir.File(c.file), test::LibraryBytes({c.file}));
    // The list is emptied between the cases, so that no name from the case before can pass for
    // this one's.
    ChooseFromMenu(Form1->File1, Form1->ClearLibrary1);
    ModalScript script;
    script.Then(ChooseFile(dir.File(c.typed)));
    script.Run(ReadLibraryCommand);
    // A wrong extension would name a missing file, and the error box for it would be a dialog that
    // the script has no step for.
    EXPECT_EQ(script.unexpected(), 0) << c.typed << ": an error was shown";
    EXPECT_EQ(Form2->ComboBox1->currentText().trimmed(), c.file) << c.typed;
  }
}

// Follows one conversion through its dialogs: source, target, then a question for U1, U2 and R1 in
// the order of the parts section. The three answers use different ways to accept the dialog.
TEST_F(GuiCommands, ProcessNetlistAsksForEachComponent) {
  ReadLibrary();
  ModalScript script;
  script.Then(ExpectDialog("OpenDialog1", "Choose Source Net List", "Net lists (*.net)", source))
      .Then(ExpectDialog("SaveDialog1", "Choose Output Net List file", "Net list files (*.net)",
                         target))
      .Then([](QWidget* modal) {
        EXPECT_EQ(Form2->Label1->text(), " Choose package for U1 74LS00");
        EXPECT_EQ(Form2->ComboBox1->currentText(), "so8         ");
        AnswerFootprint("DIP14       ", Answer::Ok)(modal);
      })
      .Then(AnswerFootprint("so14 wide", Answer::Enter))
      .Then([](QWidget* modal) {
        EXPECT_EQ(Form2->ComboBox1->currentText(), "so14 wide") << "the last text is offered";
        AnswerFootprint("axial0.4 ", Answer::TabSpace)(modal);
      })
      // SO14 is not in the library read; nothing else is said.
      .Then(ExpectNotInLibrary({"SO14"}));
  script.Run(ProcessNetlistCommand);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0) << "another message after a completed conversion";
  // The footprint is the typed text up to its first blank, in upper case: "so14 wide" becomes SO14
  // and "axial0.4 " becomes AXIAL0.4.
  EXPECT_EQ(test::ReadBytes(target), SampleTarget("DIP14", "SO14", "AXIAL0.4"));
}

// Opens a file dialog's completion list as the window named `windowName`
// is shown, before the window system has made that window active: as a list
// of names that came in late, on a loaded machine, once opened. Watching the
// application, it opens before the window's own handling of its showing (an
// application's filters see an event first); watching the window, after it.
class ListOpensOnShow final : public QObject {
 public:
  ListOpensOnShow(QFileDialog* owner, const char* windowName, QObject* watched)
      : windowName_(windowName),
        list_(owner->findChild<QCompleter*>()->popup()),
        watched_(watched) {
    watched_->installEventFilter(this);
  }
  ~ListOpensOnShow() override { watched_->removeEventFilter(this); }

  // The list must have been closed, being of a window closed, and `modal`
  // must be the active window with the focus on `focus`.
  void ExpectListClosedAndFocusIn(QWidget* modal, const QWidget* focus) const {
    EXPECT_TRUE(opened_) << "no list opened over " << windowName_.toStdString();
    QApplication::processEvents();
    EXPECT_FALSE(list_->isVisible()) << "the list stayed open over " << windowName_.toStdString();
    EXPECT_EQ(QApplication::activeWindow(), modal) << windowName_.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), focus) << windowName_.toStdString();
  }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !opened_ && watched->objectName() == windowName_) {
      opened_ = true;
      list_->resize(200, 100);
      list_->show();
    }
    return false;
  }

  QString windowName_;
  QWidget* list_;
  QObject* watched_;
  bool opened_ = false;
};

// While a list is open Qt does not make the window that takes the focus the
// active one; once, when the list closed, the focus went back to the main
// window's menu bar: the question was never told, and typing went nowhere.
// Each window keeps the focus where a user expects it: the save dialog its
// name field, the footprint dialog its combo box, the box that ends the
// conversion its OK button.
TEST_F(GuiCommands, ListOpenAsAWindowShowsLeavesTheFocusInThatWindow) {
  ReadLibrary();
  const ListOpensOnShow overSave(Form1->OpenDialog1, "SaveDialog1", qApp);
  const ListOpensOnShow overQuestion(Form1->SaveDialog1, "Form2", Form2);
  const ListOpensOnShow overBox(Form1->SaveDialog1, "WarningsBox", qApp);
  ModalScript script;
  script.Then(ExpectDialog("OpenDialog1", "Choose Source Net List", "Net lists (*.net)", source))
      .Then([&](QWidget* modal) {
        overSave.ExpectListClosedAndFocusIn(modal, modal->findChild<QLineEdit*>("fileNameEdit"));
        ChooseFile(target)(modal);
      })
      .Then([&](QWidget* modal) {
        overQuestion.ExpectListClosedAndFocusIn(modal, Form2->ComboBox1);
        AnswerFootprint("DIP14", Answer::Enter)(modal);
      })
      .Then(AnswerFootprint("SO14", Answer::Enter))
      .Then(AnswerFootprint("DIP14", Answer::Enter))
      .Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        overBox.ExpectListClosedAndFocusIn(modal, box->button(QMessageBox::Ok));
        ExpectNotInLibrary({"SO14"})(modal);
      });
  script.Run(ProcessNetlistCommand);
  EXPECT_TRUE(script.Finished());
}

// A source with seven warnings: the box lists the five first by line and
// counts the rest; the target is written all the same.
TEST_F(GuiCommands, WarningsBoxListsTheFirstFewAfterProcessNetlist) {
  test::WriteBytes(source,
                   "*PART*\r\nU1 X\r\nU1 Y\r\n*NET*\r\n*SIGNAL* A\r\nU1.1 U9.1 U8.1\r\n"
                   "U7.1 U6.1 U5.1\r\nX1 U1.2\r\n");
  ModalScript script;
  script.Then(ChooseFile(source))
      .Then(ChooseFile(target))
      .Then(AnswerFootprint("a", Answer::Ok))
      .Then(AnswerFootprint("b", Answer::Ok))
      .Then([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "no warnings box, but " << modal->objectName().toStdString();
        EXPECT_EQ(box->objectName(), "WarningsBox");
        EXPECT_EQ(box->windowTitle(), "Ferrovane");
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->text(),
                  "The source drew 7 warnings:\n\n"
                  "line 3: \"U1 Y\" gives the designator \"U1\" a second time (first on line 2); "
                  "both components are written\n"
                  "line 6: \"U9.1\" is a pin of \"U9\", which no parts section holds\n"
                  "line 6: \"U8.1\" is a pin of \"U8\", which no parts section holds\n"
                  "line 7: \"U7.1\" is a pin of \"U7\", which no parts section holds\n"
                  "line 7: \"U6.1\" is a pin of \"U6\", which no parts section holds\n\n"
                  "and 2 more.");
        test::PressKey(box, Qt::Key_Return);
      });
  script.Run(ProcessNetlistCommand);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0);
  // The warnings leave nothing out: both U1 blocks are there, pins of unknown parts stay in the
  // net, and X1, which has no dot, is written as it stands.
  EXPECT_EQ(test::ReadBytes(target), ExpectedNetlist({Block("U1", "A", "X"),
                                                      Block("U1", "B", "Y"),
                                                      {"(", "A", "U1-1", "U9-1", "U8-1", "U7-1",
                                                       "U6-1", "U5-1", "X1", "U1-2", ")"}}));
}

TEST_F(GuiCommands, SaveDialogOffersTheNameAsChosen) {
  // With CheckBox1 cleared the components are left out, so no footprint is asked for and the
  // script needs just the two file dialogs.
  test::ClickOn(Form1->CheckBox1);
  // The extension differs from the filter's, so a dialog that added .net to the name, or offered
  // it changed the next time, would be caught.
  const std::string chosen = dir.File("out.txt");
  ModalScript script;
  script.Then(ChooseFile(source)).Then(ChooseFile(chosen));
  script.Run(ProcessNetlistCommand);
  ASSERT_TRUE(std::filesystem::exists(chosen));

  ModalScript again;
  again.Then(ChooseFile(source)).Then([&chosen](QWidget* modal) {
    auto* dialog = static_cast<QFileDialog*>(modal);
    EXPECT_EQ(dialog->selectedNameFilter(), "Net list files (*.net)");
    EXPECT_EQ(Native(dialog->selectedFiles().value(0)), chosen);
    // Escape cancels the second conversion; just the name offered matters here.
    test::PressKey(modal, Qt::Key_Escape);
  });
  again.Run(ProcessNetlistCommand);
  EXPECT_TRUE(again.Finished());
}

TEST_F(GuiCommands, OkBeforeAnyLibraryReadTakesTheDesignedText) {
  // CheckBox2 governs the nets. Without them the target holds the component blocks alone.
  test::ClickOn(Form1->CheckBox2);
  ModalScript script;
  script.Then(ChooseFile(source)).Then(ChooseFile(target));
  for (int component = 0; component < 3; ++component) script.Then(AnswerFootprint("", Answer::Ok));
  script.Run(ProcessNetlistCommand);
  EXPECT_TRUE(script.Finished());
  // Until a library has been read, the combo box's text is "ComboBox1", which is written in upper
  // case like any typed footprint.
  EXPECT_EQ(test::ReadBytes(target),
            ExpectedNetlist({SampleComponents("COMBOBOX1", "COMBOBOX1", "COMBOBOX1")}));
}

TEST_F(GuiCommands, StopAndCloseBoxEndTheConversion) {
  for (const Answer how : {Answer::Stop, Answer::CloseBox, Answer::TabTabEnter}) {
    // The target held a line: it stays as it was while the dialog asks, and
    // takes what was written once the conversion is stopped, with nothing
    // left beside it.
    test::WriteBytes(target, "old target\r\n");
    const std::set<std::string> before = test::NamesIn(dir.path());
    ModalScript script;
    script.Then(ChooseFile(source))
        .Then(ChooseFile(target))
        .Then(AnswerReplace(QMessageBox::Yes))
        .Then(AnswerFootprint("dip14 ", Answer::Ok))
        .Then([this, how](QWidget* modal) {
          EXPECT_EQ(test::ReadBytes(target), "old target\r\n")
              << "the target changed while the dialog asked";
          AnswerFootprint("x", how)(modal);
        });
    script.Run(ProcessNetlistCommand);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(script.unexpected(), 0) << "no message after a stopped conversion";
    EXPECT_EQ(test::ReadBytes(target), ExpectedNetlist({Block("U1", "DIP14", "74LS00")}))
        << NameOf(how);
    EXPECT_EQ(test::NamesIn(dir.path()), before) << NameOf(how);
  }
}

// A target with a second name is copied into place once the conversion
// ends: both names keep the old bytes while the dialog asks, and both hold
// the new ones after.
TEST_F(GuiCommands, HardLinkedTargetChangesUnderBothNamesAtTheEnd) {
#ifndef __linux__
  GTEST_SKIP() << "hard links are made here with POSIX link()";
#else
  test::WriteBytes(target, "old target\r\n");
  const std::string other = dir.File("other.net");
  ASSERT_EQ(::link(target.c_str(), other.c_str()), 0);
  const auto stillOld = [&](QWidget* modal) {
    EXPECT_EQ(test::ReadBytes(target), "old target\r\n");
    EXPECT_EQ(test::ReadBytes(other), "old target\r\n");
    AnswerFootprint("dip14 ", Answer::Ok)(modal);
  };
  ModalScript script;
  script.Then(ChooseFile(source))
      .Then(ChooseFile(target))
      .Then(AnswerReplace(QMessageBox::Yes))
      .Then(stillOld)
      .Then(stillOld)
      .Then(stillOld);
  script.Run(ProcessNetlistCommand);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0);
  EXPECT_EQ(test::ReadBytes(target), SampleTarget("DIP14", "DIP14", "DIP14"));
  EXPECT_EQ(test::ReadBytes(other), SampleTarget("DIP14", "DIP14", "DIP14"));
#endif
}

TEST_F(GuiCommands, BothOptionsClearedWritesAnEmptyTarget) {
  test::ClickOn(Form1->CheckBox1);
  test::ClickOn(Form1->CheckBox2);
  ModalScript script;
  script.Then(ChooseFile(source)).Then(ChooseFile(target));
  script.Run(ProcessNetlistCommand);
  EXPECT_EQ(script.unexpected(), 0) << "the footprint dialog was shown";
  // ReadBytes throws if the file is missing, so the empty result also proves that the target was
  // created.
  EXPECT_EQ(test::ReadBytes(target), "");
}

// Clearing the library leaves the combo box's text empty, unlike the state before the first read,
// where it is "ComboBox1". Accepting the empty text is an answer, not a stop: the blocks are
// written with an empty footprint line.
TEST_F(GuiCommands, ClearedLibraryGivesAnEmptyFootprint) {
  ReadLibrary();
  ChooseFromMenu(Form1->File1, Form1->ClearLibrary1);
  test::ClickOn(Form1->CheckBox2);
  ModalScript script;
  script.Then(ChooseFile(source)).Then(ChooseFile(target));
  for (int component = 0; component < 3; ++component)
    script.Then(AnswerFootprint("", Answer::Enter));
  script.Run(ProcessNetlistCommand);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(test::ReadBytes(target), ExpectedNetlist({SampleComponents("", "", "")}));
}

TEST_F(GuiCommands, CancellingEitherDialogOpensNothing) {
  ModalScript script;
  // Three steps serve two runs. The first run ends at the source dialog, so the second step
  // already belongs to the next run, which ends at the target dialog.
  script.Then(CancelDialog()).Then(ChooseFile(source)).Then(CancelDialog());
  script.Run(ProcessNetlistCommand);
  script.Run(ProcessNetlistCommand);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0);
  EXPECT_FALSE(std::filesystem::exists(target));

  // The dialog offers the library read before: a command that went on after
  // Cancel would read it again, or show an error.
  ReadLibrary();
  ModalScript cancelRead;
  cancelRead.Then(CancelDialog());
  cancelRead.Run(ReadLibraryCommand);
  EXPECT_TRUE(cancelRead.Finished());
  EXPECT_EQ(cancelRead.unexpected(), 0);
  // A library read again would be listed twice, giving 6 items.
  EXPECT_EQ(Items().size(), 3);
}

// The target exists here, so the replace question comes first and is answered with Yes. Even then
// the target must keep its bytes, which means that the source has to be opened before the target
// is emptied.
TEST_F(GuiCommands, MissingSourceShowsTheErrorAndLeavesTheTarget) {
  test::WriteBytes(target, "old");
  ModalScript script;
  script.Then(ChooseFile(dir.File("missing.net")))
      .Then(ChooseFile(target))
      .Then(AnswerReplace(QMessageBox::Yes))
      .Then(ExpectErrorBox("File not found.\n" + dir.File("missing.net")));
  script.Run(ProcessNetlistCommand);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(test::ReadBytes(target), "old");

  ModalScript readMissing;
  readMissing.Then(ChooseFile(dir.File("missing.lib")))
      .Then(ExpectErrorBox("File not found.\n" + dir.File("missing.lib")));
  readMissing.Run(ReadLibraryCommand);
  EXPECT_TRUE(readMissing.Finished());
}

TEST_F(GuiCommands, TargetThatCannotBeCreatedClosesTheSource) {
  ModalScript script;
  script.Then(ChooseFile(source))
      .Then(ChooseFile(dir.File("no folder/out.net")))
      .Then([this](QWidget* modal) {
#ifdef __linux__
        // This is looked at while the error box is still open, because the files must be closed
        // before the user is told, not just by the time the command returns.
        EXPECT_EQ(OpenDescriptorOf(source), -1) << "the source is still open";
#endif
        ExpectErrorBox("Invalid filename.\n" + Native(dir.File("no folder/out.net")))(modal);
      });
  script.Run(ProcessNetlistCommand);
  EXPECT_TRUE(script.Finished());
  // A failed create must not make the folder on the way.
  EXPECT_FALSE(std::filesystem::exists(dir.File("no folder")));
}

// Answering No returns to the target dialog, which is why a cancel step follows it. In the second
// part, Yes agrees to replace the file, yet the source must be refused before it is opened for
// writing, or its contents would be lost.
TEST_F(GuiCommands, AsksBeforeReplacingAndRefusesTheSourceAsTarget) {
  test::WriteBytes(target, "old");
  ModalScript declined;
  declined.Then(ChooseFile(source))
      .Then(ChooseFile(target))
      .Then(AnswerReplace(QMessageBox::No))
      .Then(CancelDialog());
  declined.Run(ProcessNetlistCommand);
  EXPECT_TRUE(declined.Finished());
  EXPECT_EQ(test::ReadBytes(target), "old");

  ModalScript sameFile;
  sameFile.Then(ChooseFile(source))
      .Then(ChooseFile(source))
      .Then(AnswerReplace(QMessageBox::Yes))
      .Then(ExpectErrorBox("The output net list is the source net list; choose another file.\n" +
                           source));
  sameFile.Run(ProcessNetlistCommand);
  EXPECT_TRUE(sameFile.Finished());
  EXPECT_EQ(sameFile.unexpected(), 0);
  EXPECT_EQ(test::ReadBytes(source), test::kSampleNetlist);
}

// /dev/full, and a descriptor swapped under the reader.
TEST_F(GuiCommands, FullDiskIsShownAfterTheFilesAreClosed) {
#ifndef __linux__
  GTEST_SKIP() << kNoFullDevice;
#else
  // Without components no question comes between the writes, so the failure is met with the nets
  // alone. The device already exists, hence the question about replacing it.
  test::ClickOn(Form1->CheckBox1);
  ModalScript script;
  script.Then(ChooseFile(source))
      .Then(ChooseFile("/dev/full"))
      .Then(AnswerReplace(QMessageBox::Yes))
      .Then([this](QWidget* modal) {
        EXPECT_EQ(OpenDescriptorOf(source), -1) << "the source is still open";
        EXPECT_EQ(OpenDescriptorOf("/dev/full"), -1) << "the target is still open";
        ExpectErrorBox("Disk full.\n/dev/full")(modal);
      });
  script.Run(ProcessNetlistCommand);
  EXPECT_TRUE(script.Finished());
#endif
}

TEST_F(GuiCommands, ReadFailurePartwayKeepsWhatWasWritten) {
#ifndef __linux__
  GTEST_SKIP() << "a descriptor swapped under the reader needs dup2 and /proc/self/fd";
#else
  // U1 lies in the first buffer's worth of the source, U2 well past what is
  // read ahead of it, so the source is read again after U1 has been asked
  // about.
  test::WriteBytes(source, "*PART*\nU1 74LS00\n" + std::string(16 << 20, '\n') + "U2 74LS04\n");
  ModalScript script;
  script.Then(ChooseFile(source)).Then(ChooseFile(target)).Then([this](QWidget* modal) {
    // The source's descriptor now reads a folder, as a file on a vanished
    // share does: the next read fails.
    const int descriptor = OpenDescriptorOf(source);
    // The swap is made inside U1's question, while the conversion waits and the source is open.
    // Without a descriptor here there would be nothing to swap, and the rest of the step would
    // prove nothing.
    ASSERT_GE(descriptor, 0);
    const int folder = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    // dup2 closes the source's file and puts the folder under the same number, so the reader does
    // not notice the change until its next read, which fails because a folder cannot be read as a
    // file. The number keeps the folder open after the other descriptor is closed.
    ASSERT_GE(::dup2(folder, descriptor), 0);
    ::close(folder);
    AnswerFootprint("dip14 ", Answer::Enter)(modal);
  });
  script.Then([this](QWidget* modal) {
    EXPECT_EQ(OpenDescriptorOf(target), -1) << "the target is still open";
    // The error names the source, the file that failed, although the target was open as well.
    ExpectErrorBox("File access denied.\n" + source)(modal);
  });
  script.Run(ProcessNetlistCommand);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0);
  // U1's block was complete before the read failed and is kept; U2 was not reached.
  EXPECT_EQ(test::ReadBytes(target), ExpectedNetlist({Block("U1", "DIP14", "74LS00")}));
#endif
}

TEST_F(GuiCommands, OnlyAFreshPressOfEnterOrSpaceAnswers) {
  // The library makes the combo box offer names, as in ordinary use, and the typed answer replaces
  // the "so8" it starts with.
  ReadLibrary();
  ModalScript script;
  script.Then(ChooseFile(source))
      .Then(ChooseFile(target))
      .Then(AnswerFootprint("dip14 ", Answer::Enter))
      .Then([](QWidget* modal) {
        // U1's Enter and a letter held on: their repeats reach U2's question.
        for (int repeat = 0; repeat < 5; ++repeat) {
          RepeatKey(modal, Qt::Key_Return, "\r");
          RepeatKey(modal, Qt::Key_X, "x");
        }
        EXPECT_TRUE(Form2->isVisible()) << "a held Enter answered another component";
        EXPECT_EQ(Form2->ComboBox1->currentText(), "dip14 ") << "a held key typed on";
        // A fresh press of a key does type, and its own repeats go on typing.
        test::PressKey(modal, Qt::Key_End);
        test::TypeText(modal, "w");
        RepeatKey(modal, Qt::Key_W, "w");
        // One w comes from the press and one from its repeat. The repeats of x sent earlier typed
        // nothing, because their first press did not happen in this dialog.
        EXPECT_EQ(Form2->ComboBox1->currentText(), "dip14 ww");
        // On OK, the repeats of Enter and Space press nothing either.
        test::PressKey(modal, Qt::Key_Tab);
        RepeatKey(modal, Qt::Key_Return, "\r");
        RepeatKey(modal, Qt::Key_Space, " ");
        EXPECT_TRUE(Form2->isVisible()) << "a repeated key pressed OK";
        // A fresh Space on OK does answer. The text is then "dip14 ww", of which the target takes
        // DIP14.
        test::PressKey(modal, Qt::Key_Space);
      })
      .Then([](QWidget* modal) {
        // The Space that answered U2 may still be held down when R1's question opens, so its
        // repeat must not answer that one too.
        RepeatKey(modal, Qt::Key_Space, " ");
        EXPECT_TRUE(Form2->isVisible());
        // An empty text leaves what the combo box offers, here the text of the answer before.
        test::AnswerFootprint("", Answer::TabEnter)(modal);
      });
  script.Run(ProcessNetlistCommand);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0);
  EXPECT_EQ(test::ReadBytes(target), SampleTarget("DIP14", "DIP14", "DIP14"));
}

// Windows marks a press as a repeat when it thinks the key is down; Wine
// thinks so when the release of the Enter that closed the window before went
// to no window, and marks the next real press. Such a press answers, in the
// combo box and on a focused OK, as long as no press of Enter was seen
// without its release.
TEST_F(GuiCommands, EnterMarkedAsARepeatOfAPressNeverSeenAnswers) {
  // Sends a press marked as a repeat and then its release, which is not marked. No unmarked press
  // comes first, which is what sets this apart from a key held down over from the last question.
  // The release follows 10 ms after the press in the events' own time.
  const auto markedEnter = [](QWidget* modal, quint64 time) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, "\r", type == QEvent::KeyPress);
      event.setTimestamp(type == QEvent::KeyPress ? time : time + 10);
      QCoreApplication::sendEvent(modal->window()->windowHandle(), &event);
      QApplication::processEvents();
    }
  };
  ReadLibrary();
  ModalScript script;
  script.Then(ChooseFile(source))
      .Then(ChooseFile(target))
      .Then([&markedEnter](QWidget* modal) {
        // Selecting the whole text first makes the typing replace it instead of adding to it.
        test::PressKey(modal, Qt::Key_A, Qt::ControlModifier);
        test::TypeText(modal, "dip14 ");
        markedEnter(modal, 1000);
      })
      .Then([&markedEnter](QWidget* modal) {
        // Tab moves the focus from the combo box to OK, so the second marked Enter tries the
        // button. The text is left as offered.
        test::PressKey(modal, Qt::Key_Tab);
        markedEnter(modal, 2000);
      })
      .Then(AnswerFootprint("", Answer::Enter));
  script.Run(ProcessNetlistCommand);
  // Had either marked press been ignored, the dialog would have stayed open and the later steps
  // would not have been used.
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0);
  EXPECT_EQ(test::ReadBytes(target), SampleTarget("DIP14", "DIP14", "DIP14"));
}

TEST_F(GuiCommands, FullDiskEndsTheConversionAtTheNextComponent) {
#ifndef __linux__
  GTEST_SKIP() << kNoFullDevice;
#else
  // Here the components are kept, unlike in the other full-disk test. U1's block is written out
  // before U2 is asked about, so the error comes in place of the second question and the user does
  // not go on answering for a file that cannot be written.
  ModalScript script;
  script.Then(ChooseFile(source))
      .Then(ChooseFile("/dev/full"))
      .Then(AnswerReplace(QMessageBox::Yes))
      .Then(AnswerFootprint("dip14 ", Answer::Enter))
      .Then(ExpectErrorBox("Disk full.\n/dev/full"));
  script.Run(ProcessNetlistCommand);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0) << "U2 was asked after U1's block failed";
#endif
}

// The Open button of a file dialog.
QPushButton* OpenButton(QWidget* dialog) {
  for (auto* button : dialog->findChildren<QPushButton*>()) {
    // The & marks the shortcut letter in the caption and is taken out of a copy, so "&Open"
    // matches "Open" and the button itself is unchanged.
    if (button->text().remove('&') == "Open") return button;
  }
  return nullptr;
}

TEST_F(GuiCommands, FullPathOfAFileInTheShownFolderOpensForAnyUser) {
#ifdef __linux__
  // The tests run as root, who may open anything; users are not root. As
  // root, the test runs itself again as the user nobody.
  if (::geteuid() == 0 && !std::getenv("FERROVANE_TEST_AS_USER")) {
    if (!::getpwnam("nobody")) GTEST_SKIP() << "there is no user nobody to run the test as";
    if (std::system("command -v runuser >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "runuser, to run the test as another user, is missing";
    // A copy of this program, where nobody may run it: the build folder may
    // lie where only root may go (under /root, say).
    test::TempDir runnable;
    namespace fs = std::filesystem;
    fs::permissions(runnable.path(), fs::perms::owner_all | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read |
                                         fs::perms::others_exec);
    const std::string self = runnable.File("gui_tests");
    fs::copy_file(fs::read_symlink("/proc/self/exe"), self);
    const std::string command =
        "cd / && runuser -u nobody -- env FERROVANE_TEST_AS_USER=1 QT_QPA_PLATFORM=offscreen " +
        test::Quote(self) + " --gtest_filter=" +
        testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "." +
        testing::UnitTest::GetInstance()->current_test_info()->name() + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      output.append(buffer, got);
    EXPECT_EQ(::pclose(pipe), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    return;
  }
#endif
  // Read Library leaves the open dialog in the library's folder, where the
  // source lies; its full path is typed there.
  ReadLibrary();
  test::ClickOn(Form1->CheckBox1);
  ModalScript script;
  script
      .Then([this](QWidget* modal) {
        auto* dialog = static_cast<QFileDialog*>(modal);
        EXPECT_EQ(Native(dialog->directory().absolutePath()), dir.path().string());
        test::PressKey(modal, Qt::Key_A, Qt::ControlModifier);
        test::TypeText(modal, QString::fromStdString(source));
        QApplication::processEvents();
        ASSERT_NE(OpenButton(modal), nullptr);
        EXPECT_TRUE(OpenButton(modal)->isEnabled()) << "Open is disabled";
        test::PressKey(modal, Qt::Key_Return);
      })
      .Then(ChooseFile(target));
  script.Run(ProcessNetlistCommand);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0);
  EXPECT_EQ(test::ReadBytes(target), ExpectedNetlist({test::SampleNets()}));
}

// Adds footprint maps to the files and commands above. A map names a part type or a designator and
// its footprint on each line, and components it covers are not asked about.
class GuiFootprintMaps : public GuiCommands {
 protected:
  // `after` answers a box that follows the read, such as an error. Left null, it means that none
  // is expected, and a box shown anyway is counted as unexpected and fails the check.
  void ReadMap(const std::string& path, ModalScript::Step after = nullptr) {
    ModalScript script;
    script.Then(
        ExpectDialog("OpenDialog2", "Choose Footprint Map", "Footprint maps (*.map)", path));
    if (after) script.Then(after);
    script.Run(ReadMapCommand);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(script.unexpected(), 0);
  }

  std::string map = dir.File("board.map");
};

TEST_F(GuiFootprintMaps, MappedComponentsAreNotAskedAndTheSavedMapGivesTheCliTheSameBytes) {
  ReadLibrary();
  // The second line covers U2 by its part type and the third covers R1 by its designator, which
  // leaves U1 as the one component to ask about.
  test::WriteBytes(map, "# from the last board\n74LS04 so14\nR1 axial0.3\n");
  ReadMap(map);
  ModalScript convert;
  convert.Then(ChooseFile(source))
      .Then(ChooseFile(target))
      .Then(ExpectQuestion("U1 74LS00", "dip14 ", Answer::Enter))
      .Then(ExpectNotInLibrary({"SO14", "AXIAL0.3"}));
  convert.Run(ProcessNetlistCommand);
  EXPECT_TRUE(convert.Finished());
  EXPECT_EQ(convert.unexpected(), 0) << "a mapped component was asked";

  // A new map replaces the old; U1 is then asked again, U2 no longer mapped.
  const std::string second = dir.File("second.map");
  // This map covers U1 alone. If the lines of the first map were kept beside it, U2 and R1 would
  // not be asked and their steps would be left over.
  test::WriteBytes(second, "74LS00 dip16\n");
  ReadMap(second);
  const std::string target2 = dir.File("out2.net");
  ModalScript again;
  again.Then(ChooseFile(source))
      .Then(ChooseFile(target2))
      .Then(ExpectQuestion("U2 74LS04", "so8 wide", Answer::Ok))
      .Then(ExpectQuestion("R1 RES", "axial0.4", Answer::Enter))
      .Then(ExpectNotInLibrary({"DIP16"}));
  again.Run(ProcessNetlistCommand);
  EXPECT_TRUE(again.Finished());
  EXPECT_EQ(again.unexpected(), 0);

  ModalScript save;
  // The name is given without an extension, and the dialog adds .map to it.
  save.Then(ExpectDialog("SaveDialog2", "Save Footprint Map", "Footprint maps (*.map)",
                         dir.File("saved")));
  save.Run(SaveMapCommand);
  EXPECT_TRUE(save.Finished());
  const std::string saved = dir.File("saved.map");
  // The map's own line keeps its lower case, while the answers follow under their designators in
  // upper case. U1 was DIP14 in the first conversion and DIP16 in the second, and the later one is
  // saved. Nothing remains of the first map.
  EXPECT_EQ(test::ReadBytes(saved), "74LS00\tdip16\r\nU1\tDIP16\r\nU2\tSO8\r\nR1\tAXIAL0.4\r\n")
      << "the map read, then every component answered, the last answer kept";

  // The command-line companion, given the saved map, writes the same bytes.
  const std::string cli = dir.File("cli.net");
  const auto run = test::RunCli("convert --map " + test::Quote(saved) + " " + test::Quote(source) +
                                " " + test::Quote(cli));
  ASSERT_EQ(run.status, 0) << run.err;
  // The comparison is with the second target, because the saved map holds the answers of that
  // conversion.
  EXPECT_EQ(test::ReadBytes(cli), test::ReadBytes(target2));
}

TEST_F(GuiFootprintMaps, MapThatCannotBeReadShowsFileAndLineAndKeepsTheOldMap) {
  // These three lines cover U1, U2 and R1, so a conversion that still has this map asks nothing.
  test::WriteBytes(map, "74LS00 dip14\n74LS04 so14\nR1 axial0.4\n");
  ReadMap(map);
  const std::string bad = dir.File("bad.map");
  // The first line is good and the second is not. If the good part were taken over before the
  // error was met, U1 would come out as DIP8 below.
  test::WriteBytes(bad, "U1 dip8\nU2\n");
  ReadMap(bad, ExpectErrorBox("line 2: \"U2\" has no footprint.\n" + bad));
  ReadMap(dir.File("missing.map"), ExpectErrorBox("File not found.\n" + dir.File("missing.map")));
  test::ClickOn(Form1->CheckBox2);
  ModalScript convert;
  convert.Then(ChooseFile(source)).Then(ChooseFile(target));
  convert.Run(ProcessNetlistCommand);
  EXPECT_EQ(convert.unexpected(), 0) << "the map read first answers every component";
  // DIP14 for U1 shows that neither the damaged map nor the missing one changed anything.
  EXPECT_EQ(test::ReadBytes(target),
            ExpectedNetlist({SampleComponents("DIP14", "SO14", "AXIAL0.4")}));
}

TEST_F(GuiCommands, LibraryEndingPartwayShowsTheErrorAndKeepsTheNamesUnsorted) {
  // With `false` no record carries the mark that ends the library, so the reader goes on past the
  // third record and meets the end of the file.
  test::WriteBytes(library, test::LibraryBytes({"ZZ", "AA", "MM"}, false));
  ModalScript script;
  script.Then(ChooseFile(library)).Then([this](QWidget* modal) {
    // The bar must be gone while the error box is still open, not just after it has been closed.
    EXPECT_FALSE(Form1->ProgressBar1->isVisible());
    ExpectErrorBox("Read beyond end of file.\n" + library)(modal);
  });
  script.Run(ReadLibraryCommand);
  EXPECT_TRUE(script.Finished());
  // The names read before the error stay, in the order of the file. A finished read would have
  // sorted them to AA, MM, ZZ.
  EXPECT_EQ(Items(), (QStringList{"ZZ          ", "AA          ", "MM          "}));
  // The text is still the one from before any read; a finished read would have set it to the first
  // name, ZZ.
  EXPECT_EQ(Form2->ComboBox1->currentText(), "ComboBox1");
  EXPECT_FALSE(Form1->ProgressBar1->isVisible());
  // 100 is the value from before any read. Three names shown on the bar would have set it to 3.
  EXPECT_EQ(Form1->ProgressBar1->maximum(), 100) << "the bar was never shown";
}

// A library as Autotrax writes it: the list holds the footprints in use and
// nothing else, each with its drawing, and a footprint whose records are
// damaged is told in one box after the read.
TEST_F(GuiCommands, ReadLibraryOfAnIndexListsTheFootprintsInUse) {
  test::AutotraxLibrary indexed;
  Footprint dip{"DIP14"};
  for (int pin = 1; pin <= 14; ++pin)
    dip.pads.push_back({layer::kMultiLayer, 0, pin * 100, 60, 60, 32, 1, 0, std::to_string(pin)});
  Footprint smd{"SO8"};
  smd.pads.push_back({layer::kTop, 0, 0, 24, 60, 0, 2, 0, "1"});
  smd.strings.push_back({layer::kTopOverlay, 0, 0, 60, 8, 0, "B"});
  // The footprints are added out of slot order, SO8 before DIP14, so the order of adding cannot be
  // mistaken for the order of the slots.
  indexed.Add(3, smd);
  indexed.Add(0, dip);
  indexed.Placeholder(1);
  indexed.Add(2, Footprint{"GONE"});
  // Slot 2 is filled first and then deleted, so the test covers a slot that was once in use as
  // well as the placeholder in slot 1.
  indexed.Delete(2);
  indexed.SetSlot(5, "BROKEN", 6, 2, indexed.AppendRecords(test::TrackRecord({})));
  test::WriteBytes(library, indexed.Bytes());

  ModalScript script;
  script.Then(ChooseFile(library)).Then([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << "no warnings box, but " << modal->objectName().toStdString();
    EXPECT_EQ(box->objectName(), "WarningsBox");
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    EXPECT_EQ(box->text(),
              "The library drew a warning:\n\nfootprint \"BROKEN\" runs past the end of the "
              "file; it is listed without its drawing");
    test::PressKey(box, Qt::Key_Return);
  });
  script.Run(ReadLibraryCommand);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0);
  // The placeholder and GONE are left out. BROKEN stays, because its name can still be chosen even
  // though its drawing cannot be read.
  EXPECT_EQ(Items(), (QStringList{"BROKEN      ", "DIP14       ", "SO8         "}));
  // DIP14 is in the first slot, so it becomes the text although BROKEN sorts before it.
  EXPECT_EQ(Form2->ComboBox1->currentText(), "DIP14       ");

  const auto& list = Form2->footprintList();
  // Positions are those of the sorted list: 0 is BROKEN, which has no drawing, and 3 lies past the
  // last of the three names. Both give null.
  EXPECT_EQ(list.FootprintAt(0), nullptr);
  ASSERT_NE(list.FootprintAt(1), nullptr);
  EXPECT_EQ(*list.FootprintAt(1), dip);
  EXPECT_EQ(list.FootprintAt(3), nullptr);
  // The name is found without regard to case and without the padding blanks, and gives the same
  // object as the position does.
  EXPECT_EQ(list.FootprintNamed("so8"), list.FootprintAt(2));
  EXPECT_EQ(*list.FootprintNamed("so8"), smd);

  // A second read that has nothing to tell shows no box.
  test::WriteBytes(library, test::LibraryBytes({"AXIAL0.4"}));
  ModalScript quiet;
  quiet.Then(ChooseFile(library));
  quiet.Run(ReadLibraryCommand);
  EXPECT_TRUE(quiet.Finished());
  EXPECT_EQ(quiet.unexpected(), 0);
  // The second library adds its one name to the three already listed.
  EXPECT_EQ(Items().size(), 4);
  EXPECT_EQ(list.FootprintNamed("AXIAL0.4"), nullptr) << "a bare name has no drawing";
  // AXIAL0.4 sorts first and moves DIP14 from position 1 to 2; its drawing has to move with it.
  EXPECT_EQ(list.FootprintNamed("dip14"), list.FootprintAt(2));
}

// An index that cannot be trusted is refused as a whole, unlike a single footprint with damaged
// records, which is listed with a warning.
TEST_F(GuiCommands, DamagedIndexShowsTheErrorAndLeavesTheList) {
  ReadLibrary();
  test::AutotraxLibrary damaged;
  damaged.Add(0, Footprint{"DIP14"});
  // Slots are counted from 0 here and from 1 in the message, so slot 1 is told as "index slot 2".
  // The length of 0 is what makes the entry invalid.
  damaged.SetSlot(1, "SO8", 0, 0, 401);
  test::WriteBytes(library, damaged.Bytes());
  ModalScript script;
  script.Then(ChooseFile(library))
      .Then(ExpectErrorBox("footprint \"SO8\" (index slot 2) has a name length of 0, not 1 to 12; "
                           "the library is damaged.\n" +
                           library));
  script.Run(ReadLibraryCommand);
  EXPECT_TRUE(script.Finished());
  // DIP14 in the damaged file's first slot is valid, yet it is not added: the list holds the three
  // names of the first read and no second DIP14.
  EXPECT_EQ(Items(), (QStringList{"AXIAL0.4    ", "DIP14       ", "so8         "}));
  EXPECT_EQ(Form2->ComboBox1->currentText(), "so8         ");
}

}  // namespace
}  // namespace ferrovane
