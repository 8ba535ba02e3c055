// The desktop program's windows as designed, and the menu's commands that
// only show them.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "tests/gui_fixture.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

namespace ferrovane {
namespace {

using test::GuiTest;
using test::ModalScript;

TEST_F(GuiTest, StartUpCreatesFourWindowsAndShowsOnlyTheMainOne) {
  // Fatal on failure, since the checks below dereference all four pointers.
  ASSERT_TRUE(Form1 && Form2 && AboutBox && Form4);
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_FALSE(AboutBox->isVisible());
  EXPECT_FALSE(Form4->isVisible());
  EXPECT_EQ(Form1->windowTitle(), "Ferrovane netlist converter");
  EXPECT_EQ(Form2->windowTitle(), "Ferrovane - footprint selection");
  EXPECT_EQ(AboutBox->windowTitle(), "About");
  EXPECT_EQ(Form4->windowTitle(), "Ferrovane help");
  // frameGeometry() includes the window frame where the platform draws one; geometry() would leave
  // it out.
  EXPECT_EQ(Form1->frameGeometry(), QRect(283, 187, 297, 194));
}

TEST_F(GuiTest, ControlsAsDesigned) {
  // The rectangles are x, y, width and height, measured from the corner of the control's parent
  // widget, which need not be the window. The text is compared for buttons, check boxes and combo
  // boxes alone; the other rows leave it empty.
  const struct {
    QWidget* window;
    const char* name;
    QString text;
    QRect geometry;
  } controls[] = {
      {Form1, "CheckBox1", "Write Components", {88, 8, 121, 17}},
      {Form1, "CheckBox2", "Write Nets", {88, 32, 121, 17}},
      {Form1, "ProgressBar1", "", {16, 96, 249, 25}},
      {Form2, "ComboBox1", "ComboBox1", {24, 72, 145, 21}},
      {Form2, "Button1", "OK", {176, 72, 75, 25}},
      {Form2, "Button2", "Stop", {264, 72, 75, 25}},
      {Form4, "RichEdit1", "", {16, 16, 249, 249}},
      {Form4, "Button1", "Close", {96, 280, 75, 25}},
      {AboutBox, "Panel1", "", {8, 8, 281, 145}},
      {AboutBox, "ProgramIcon", "", {8, 8, 65, 57}},
      {AboutBox, "Comments", "", {16, 104, 159, 26}},
      {AboutBox, "OKButton", "OK", {111, 164, 75, 25}},
  };
  for (const auto& c : controls) {
    // The search starts at the row's own window because names repeat: both Form2 and Form4 have a
    // Button1.
    auto* widget = c.window->findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr) << c.name;
    EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      EXPECT_EQ(button->text(), c.text);
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      EXPECT_EQ(combo->currentText(), c.text);
    }
  }
  EXPECT_TRUE(Form1->CheckBox1->isChecked());
  EXPECT_TRUE(Form1->CheckBox2->isChecked());
  EXPECT_FALSE(Form1->ProgressBar1->isVisible());
  EXPECT_EQ(Form1->ProgressBar1->maximum(), 100);
  EXPECT_EQ(Form2->Label1->text(), "Label1");
  EXPECT_EQ(Form2->Label1->pos(), QPoint(24, 40));
  EXPECT_EQ(Form2->ComboBox1->count(), 0);
  // Qt makes push buttons in a dialog auto-default unless told otherwise, and such a button can
  // take the Enter key. Neither may do so here, yet FootprintDialogResults shows that Enter still
  // answers with 1.
  EXPECT_FALSE(Form2->Button1->isDefault() || Form2->Button1->autoDefault());
  EXPECT_FALSE(Form2->Button2->isDefault() || Form2->Button2->autoDefault());
  EXPECT_TRUE(AboutBox->OKButton->isDefault());
  EXPECT_EQ(AboutBox->ProductName->text(), "Ferrovane Autotrax Netlist Converter");
  EXPECT_EQ(AboutBox->Version->text(), "Version: 1.2");
  EXPECT_EQ(AboutBox->size(), QSize(298, 198));
  EXPECT_FALSE(AboutBox->ProgramIcon->pixmap().isNull());
  EXPECT_TRUE(Form4->RichEdit1->isReadOnly());
  // Only the two ends of the help text are compared, so its middle can change without touching
  // this test.
  EXPECT_TRUE(Form4->RichEdit1->toPlainText().startsWith("Ferrovane netlist Converter.\n\n"));
  EXPECT_TRUE(Form4->RichEdit1->toPlainText().endsWith("   pulldown menu."));

  QStringList captions;
  // Flattens the menu bar into one list, each menu's title followed by its items as name=text, so
  // that a moved, missing or renamed item shows in a single comparison.
  for (QAction* menu : Form1->MainMenu1->actions()) {
    captions << menu->text();
    for (QAction* item : menu->menu()->actions()) captions << item->objectName() + "=" + item->text();
  }
  EXPECT_EQ(captions, (QStringList{"File", "ReadLibrary1=Read Library",
                                   "ProcessNetlist1=Process Netlist", "ClearLibrary1=Clear Library",
                                   "ViewLibrary1=View Library", "Exit1=Exit", "Help",
                                   "About1=About", "Help2=Help"}));
}

TEST_F(GuiTest, HelpMenuShowsAboutAndHelpModally) {
  // The script spans two commands: About uses up the first step and Help the second, so Finished()
  // is checked after both.
  ModalScript script;
  script
      .Then([](QWidget* modal) {
        ASSERT_EQ(modal, AboutBox);
        QTest::keyClick(AboutBox, Qt::Key_Return);  // the default button
      })
      .Then([](QWidget* modal) {
        ASSERT_EQ(modal, Form4);
        Form4->Button1->click();
      });
  script.Run([] { Form1->About1->trigger(); });
  EXPECT_EQ(AboutBox->result(), 1);
  script.Run([] { Form1->Help2->trigger(); });
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(GuiTest, FootprintDialogResults) {
  // 1 equals QDialog::Accepted, but Stop and the close box both give 2, not QDialog::Rejected,
  // which is 0.
  const struct {
    const char* how;
    int result;
  } cases[] = {{"ok", 1}, {"enter", 1}, {"stop", 2}, {"close", 2}};
  for (const auto& c : cases) {
    ModalScript script;
    script.Then(test::AnswerFootprint("typed", c.how));
    script.Run([] { Form1->ViewLibrary1->trigger(); });
    EXPECT_EQ(Form2->result(), c.result) << c.how;
    EXPECT_EQ(Form2->ComboBox1->currentText(), "typed") << "typed text stays";
    // By default an editable QComboBox inserts the typed text into its list on Enter, which would
    // make the count 1 in the second case.
    EXPECT_EQ(Form2->ComboBox1->count(), 0) << "Enter adds nothing to the list";
  }

  // Escape does nothing: the dialog stays up until OK.
  ModalScript script;
  script.Then([](QWidget* modal) {
    // A QDialog rejects itself on Escape by default. The key is sent to the dialog and to its edit
    // field, as it can arrive through either.
    QTest::keyClick(modal, Qt::Key_Escape);
    QTest::keyClick(Form2->ComboBox1->lineEdit(), Qt::Key_Escape);
    // Runs events the keys may have queued, so that a delayed close would show in the check that
    // follows.
    QApplication::processEvents();
    EXPECT_TRUE(Form2->isVisible());
    Form2->Button1->click();
  });
  script.Run([] { Form1->ViewLibrary1->trigger(); });
  EXPECT_EQ(Form2->result(), 1);
  EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(GuiTest, ExitClosesTheMainWindow) {
  // Form1 is read again after the command, so Exit has to hide the window without deleting it;
  // TearDown destroys the forms.
  Form1->Exit1->trigger();
  EXPECT_FALSE(Form1->isVisible());
}

}  // namespace
}  // namespace ferrovane
