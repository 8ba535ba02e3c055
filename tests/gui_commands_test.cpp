// The File menu's commands, driven through the real dialogs.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include <filesystem>

#include "tests/gui_fixture.h"
#include "tests/library_files.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace ferrovane {
namespace {

using test::AnswerFootprint;
using test::CancelDialog;
using test::ChooseFile;
using test::CrLfLines;
// A using-declaration cannot rename, so the short name is a pointer to the function. auto* can
// deduce it only while ComponentBlock has no overloads.
constexpr auto* Block = &test::ComponentBlock;
using test::GuiTest;
using test::ModalScript;

// Three components and one net of two pins: a full run asks for a footprint three times and writes
// one net. R1 is in no net.
const std::string kSource =
    "*PART*\r\nU1 74LS00\r\nU2 74LS04\r\nR1 RES\r\n*NET*\r\n*SIGNAL* GND\r\nU1.7 U2.7\r\n";

// Checks a file dialog's title and selected filter, then chooses the file.
ModalScript::Step ExpectDialog(const char* name, const QString& title, const QString& filter,
                               const std::string& path) {
  // Captures by value, because the step runs later, when the caller's strings may be gone. name is
  // copied only as a pointer, so pass a literal.
  return [=](QWidget* modal) {
    EXPECT_EQ(modal->objectName(), name);
    EXPECT_EQ(modal->windowTitle(), title);
    EXPECT_EQ(static_cast<QFileDialog*>(modal)->selectedNameFilter(), filter);
    ChooseFile(path)(modal);
  };
}

// Checks the error box, then closes it with OK.
ModalScript::Step ExpectErrorBox(const QString& text) {
  return [text](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    // A failed ASSERT returns from this step alone, which keeps a modal of another kind from being
    // dereferenced; the test itself goes on.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Ferrovane");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->text(), text);
    box->button(QMessageBox::Ok)->click();
  };
}

// Answers Qt's question before an existing file is replaced.
ModalScript::Step AnswerReplace(QMessageBox::StandardButton answer) {
  return [answer](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << "no question before replacing, but " << modal->metaObject()->className()
                            << " " << modal->objectName().toStdString() << " "
                            << modal->windowTitle().toStdString();
    // The wording is Qt's, so only a part is compared, enough to tell this question from the
    // program's own error box, which is a QMessageBox too.
    EXPECT_TRUE(box->text().contains("already exists")) << box->text().toStdString();
    box->button(answer)->click();
  };
}

// Gives each test a source net list and a library of three entries on disk, and a target path
// where nothing exists yet. A test that wants the entries in the footprint dialog calls
// ReadLibrary first; until then the list is empty.
class GuiCommands : public GuiTest {
 protected:
  void SetUp() override {
    // The base class creates the forms that the tests use, so this override has to call it.
    GuiTest::SetUp();
    test::WriteBytes(source, kSource);
    test::WriteBytes(library, test::LibraryBytes({"so8", "DIP14", "AXIAL0.4"}));
  }

  void ReadLibrary() {
    ModalScript script;
    script.Then(ExpectDialog("OpenDialog1", "Choose Component library", "LIB files (*.lib)",
                             library));
    script.Run([] { Form1->ReadLibrary1->trigger(); });
    ASSERT_TRUE(script.Finished());
  }

  QStringList Items() const {
    QStringList items;
    for (int i = 0; i < Form2->ComboBox1->count(); ++i) items << Form2->ComboBox1->itemText(i);
    return items;
  }

  // dir belongs to the base class, which is constructed first, so these initializers can already
  // use it.
  std::string source = dir.File("in.net");
  std::string target = dir.File("out.net");
  std::string library = dir.File("TRAXSTD.LIB");
};

TEST_F(GuiCommands, ReadLibraryFillsTheComboBoxAndOffersTheFileAgain) {
  ReadLibrary();
  // The names stand in the reverse of the order given to LibraryBytes, which here is also
  // alphabetical, and each is padded to 12 characters: "so8" gets nine blanks. The current text is
  // the name given first.
  EXPECT_EQ(Items(), (QStringList{"AXIAL0.4    ", "DIP14       ", "so8         "}));
  EXPECT_EQ(Form2->ComboBox1->currentText(), "so8         ");
  EXPECT_FALSE(Form1->ProgressBar1->isVisible());
  // The maximum has gone from the designed 100 to the library's three entries.
  EXPECT_EQ(Form1->ProgressBar1->maximum(), 3);

  ModalScript script;
  // The selection is read before ChooseFile types the path, since typing replaces what the dialog
  // offered.
  script.Then([this](QWidget* modal) {
    const auto selected = static_cast<QFileDialog*>(modal)->selectedFiles();
    EXPECT_EQ(selected.value(0).toStdString(), library) << "the file chosen last is offered";
    ChooseFile(library)(modal);
  });
  script.Run([] { Form1->ReadLibrary1->trigger(); });
  EXPECT_EQ(Items().size(), 6) << "a library read twice is listed twice";

  Form1->ClearLibrary1->trigger();
  EXPECT_EQ(Items(), QStringList{});
  // The edit text is emptied along with the list; ClearedLibraryGivesAnEmptyFootprint builds on
  // this.
  EXPECT_EQ(Form2->ComboBox1->currentText(), "");
}

TEST_F(GuiCommands, ProcessNetlistAsksForEachComponent) {
  ReadLibrary();
  ModalScript script;
  script
      .Then(ExpectDialog("OpenDialog1", "Choose Source Net List", "Net lists (*.net)", source))
      .Then(ExpectDialog("SaveDialog1", "Choose Output Net List file", "Net list files (*.net)",
                         target))
      .Then([](QWidget* modal) {
        EXPECT_EQ(Form2->Label1->text(), " Choose package for U1 74LS00");
        EXPECT_EQ(Form2->ComboBox1->currentText(), "so8         ");
        AnswerFootprint("DIP14       ", "ok")(modal);
      })
      .Then(AnswerFootprint("so14 wide", "enter"))
      .Then([](QWidget* modal) {
        EXPECT_EQ(Form2->ComboBox1->currentText(), "so14 wide") << "the last text is offered";
        AnswerFootprint("axial0.4", "ok")(modal);
      });
  script.Run([] { Form1->ProcessNetlist1->trigger(); });
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0) << "no message after a completed conversion";
  // Each answer shows how text becomes a footprint: the padded "DIP14       " loses its blanks,
  // "so14 wide" gives SO14 because the first word alone is kept and put in capitals, and
  // "axial0.4" gives AXIAL0.4.
  std::vector<std::string> expected;
  for (const auto& block : {Block("U1", "DIP14", "74LS00"), Block("U2", "SO14", "74LS04"),
                            Block("R1", "AXIAL0.4", "RES")})
    expected.insert(expected.end(), block.begin(), block.end());
  // The net follows the components, and the dot of a pin becomes a hyphen: U1.7 is written as
  // U1-7.
  for (const char* line : {"(", "GND", "U1-7", "U2-7", ")"}) expected.emplace_back(line);
  EXPECT_EQ(test::ReadBytes(target), CrLfLines(expected));
}

TEST_F(GuiCommands, StopAndCloseBoxEndTheConversion) {
  for (const char* how : {"stop", "close"}) {
    // A target left by the first round would bring up Qt's question about replacing it in the
    // second, and the script has no step for that.
    std::filesystem::remove(target);
    ModalScript script;
    script.Then(ChooseFile(source))
        .Then(ChooseFile(target))
        .Then(AnswerFootprint("dip14 ", "ok"))
        .Then(AnswerFootprint("x", how));
    script.Run([] { Form1->ProcessNetlist1->trigger(); });
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(script.unexpected(), 0) << "no message after a stopped conversion";
    // U1 was answered before the stop, so its block stays in the target. U2, R1 and the net are
    // missing, although nets are switched on.
    EXPECT_EQ(test::ReadBytes(target), CrLfLines(Block("U1", "DIP14", "74LS00"))) << how;
  }
}

TEST_F(GuiCommands, BothOptionsClearedWritesAnEmptyTarget) {
  Form1->CheckBox1->setChecked(false);
  Form1->CheckBox2->setChecked(false);
  ModalScript script;
  script.Then(ChooseFile(source)).Then(ChooseFile(target));
  script.Run([] { Form1->ProcessNetlist1->trigger(); });
  // With no components to write there is no footprint to ask for, so the two file dialogs are the
  // only modals.
  EXPECT_EQ(script.unexpected(), 0) << "the footprint dialog was shown";
  EXPECT_EQ(test::ReadBytes(target), "");
}

TEST_F(GuiCommands, ClearedLibraryGivesAnEmptyFootprint) {
  ReadLibrary();
  Form1->ClearLibrary1->trigger();
  Form1->CheckBox2->setChecked(false);
  ModalScript script;
  script.Then(ChooseFile(source)).Then(ChooseFile(target));
  // Clicks OK without touching the text, so the answer is what the cleared combo box holds.
  // AnswerFootprint would set a text of its own.
  for (int component = 0; component < 3; ++component)
    script.Then([](QWidget*) { Form2->Button1->click(); });
  script.Run([] { Form1->ProcessNetlist1->trigger(); });
  EXPECT_TRUE(script.Finished());
  std::vector<std::string> expected;
  for (const auto& block :
       {Block("U1", "", "74LS00"), Block("U2", "", "74LS04"), Block("R1", "", "RES")})
    expected.insert(expected.end(), block.begin(), block.end());
  EXPECT_EQ(test::ReadBytes(target), CrLfLines(expected));
}

TEST_F(GuiCommands, CancellingEitherDialogOpensNothing) {
  ModalScript script;
  // One script serves both runs: the first cancel ends the first run before a target is asked for,
  // and the second run gets a source and then cancels the target.
  script.Then(CancelDialog()).Then(ChooseFile(source)).Then(CancelDialog());
  script.Run([] { Form1->ProcessNetlist1->trigger(); });
  script.Run([] { Form1->ProcessNetlist1->trigger(); });
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0);
  EXPECT_FALSE(std::filesystem::exists(target));

  ModalScript cancelRead;
  cancelRead.Then(CancelDialog());
  cancelRead.Run([] { Form1->ReadLibrary1->trigger(); });
  EXPECT_EQ(Form2->ComboBox1->count(), 0);
}

TEST_F(GuiCommands, MissingSourceShowsTheErrorAndLeavesTheTarget) {
  // The target already exists, so choosing it brings up Qt's question. Its bytes must outlive the
  // Yes, which means that the missing source has to be noticed before the target is emptied.
  test::WriteBytes(target, "old");
  ModalScript script;
  script.Then(ChooseFile(dir.File("missing.net")))
      .Then(ChooseFile(target))
      .Then(AnswerReplace(QMessageBox::Yes))
      .Then(ExpectErrorBox("File not found."));
  script.Run([] { Form1->ProcessNetlist1->trigger(); });
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(test::ReadBytes(target), "old");

  ModalScript readMissing;
  readMissing.Then(ChooseFile(dir.File("missing.lib"))).Then(ExpectErrorBox("File not found."));
  readMissing.Run([] { Form1->ReadLibrary1->trigger(); });
  EXPECT_TRUE(readMissing.Finished()) << Form1->OpenDialog1->isVisible();
}

TEST_F(GuiCommands, AsksBeforeReplacingAndRefusesTheSourceAsTarget) {
  test::WriteBytes(target, "old");
  ModalScript declined;
  // Answering No leads back to the save dialog instead of ending the command, so one more step is
  // needed to cancel that dialog.
  declined.Then(ChooseFile(source))
      .Then(ChooseFile(target))
      .Then(AnswerReplace(QMessageBox::No))
      .Then(CancelDialog());
  declined.Run([] { Form1->ProcessNetlist1->trigger(); });
  EXPECT_TRUE(declined.Finished());
  EXPECT_EQ(test::ReadBytes(target), "old");

  ModalScript sameFile;
  // Qt asks here as well, because the source exists; the program's refusal comes after the Yes.
  sameFile.Then(ChooseFile(source))
      .Then(ChooseFile(source))
      .Then(AnswerReplace(QMessageBox::Yes))
      .Then(ExpectErrorBox(
          "The output net list is the source net list; choose another file."));
  sameFile.Run([] { Form1->ProcessNetlist1->trigger(); });
  EXPECT_TRUE(sameFile.Finished());
  EXPECT_EQ(sameFile.unexpected(), 0);
  EXPECT_EQ(test::ReadBytes(source), kSource);
}

TEST_F(GuiCommands, FullDiskIsShownAfterTheFilesAreClosed) {
  // Without components no footprint dialog comes up. Nets stay on, so there is still something to
  // write.
  Form1->CheckBox1->setChecked(false);
  ModalScript script;
  // On Linux /dev/full can be opened, but each write to it fails for lack of space. It exists,
  // hence the question about replacing it.
  script.Then(ChooseFile(source))
      .Then(ChooseFile("/dev/full"))
      .Then(AnswerReplace(QMessageBox::Yes))
      .Then(ExpectErrorBox("Disk full."));
  script.Run([] { Form1->ProcessNetlist1->trigger(); });
  EXPECT_TRUE(script.Finished());
}

}  // namespace
}  // namespace ferrovane
