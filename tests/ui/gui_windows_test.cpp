// The desktop program's windows as designed, and the menu's commands that
// only show them, driven with keys and clicks sent to the windows.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include "gui_fixture.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

namespace ferrovane {
namespace {

using test::GuiTest;
using test::ModalScript;

QString FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("(no focus)");
}

TEST_F(GuiTest, StartUpCreatesFourWindowsAndShowsOnlyTheMainOne) {
  ASSERT_TRUE(Form1 && Form2 && AboutBox && Form4);
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_FALSE(AboutBox->isVisible());
  EXPECT_FALSE(Form4->isVisible());
  EXPECT_EQ(Form1->windowTitle(), "Ferrovane netlist converter");
  EXPECT_EQ(Form2->windowTitle(), "Ferrovane - footprint selection");
  EXPECT_EQ(AboutBox->windowTitle(), "About");
  EXPECT_EQ(Form4->windowTitle(), "Ferrovane help");
  EXPECT_EQ(Form1->frameGeometry(), QRect(283, 187, 297, 194));
}

TEST_F(GuiTest, ControlsAsDesigned) {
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
  EXPECT_FALSE(Form2->Button1->isDefault() || Form2->Button1->autoDefault());
  EXPECT_FALSE(Form2->Button2->isDefault() || Form2->Button2->autoDefault());
  EXPECT_TRUE(AboutBox->OKButton->isDefault());
  EXPECT_EQ(AboutBox->ProductName->text(), "Ferrovane Autotrax Netlist Converter");
  EXPECT_EQ(AboutBox->Version->text(), "Version: 1.2");
  EXPECT_EQ(AboutBox->size(), QSize(298, 198));
  EXPECT_FALSE(AboutBox->ProgramIcon->pixmap().isNull());
  EXPECT_EQ(Form2->Label1->textFormat(), Qt::PlainText);
  EXPECT_TRUE(Form4->RichEdit1->isReadOnly());
  EXPECT_EQ(Form4->RichEdit1->toPlainText(),
            "Ferrovane netlist Converter.\n"
            "\n"
            "This will convert a PADS PCB style netlist\n"
            "to a Protel Autotrax style netlist.\n"
            "You will be able to assign a footprint\n"
            "from the Autotrax component library\n"
            "for each component in the netlist.\n"
            "\n"
            "Usage:\n"
            "1) read the library.  This is usualy TRAXSTD.LIB\n"
            "2) If you want components in the Autotrax netlist,\n"
            "    check write components\n"
            "3) If you want nets included in the Autotrax netlist,\n"
            "    check write nets.\n"
            "4) process the netlist.\n"
            "5) for each component, select a package from the\n"
            "   pulldown menu.");

  QStringList captions;
  for (QAction* menu : Form1->MainMenu1->actions()) {
    captions << menu->text();
    for (QAction* item : menu->menu()->actions())
      captions << item->objectName() + "=" + item->text();
  }
  EXPECT_EQ(captions,
            (QStringList{"File", "ReadLibrary1=Read Library", "ProcessNetlist1=Process Netlist",
                         "ClearLibrary1=Clear Library", "ViewLibrary1=View Library", "Exit1=Exit",
                         "Help", "About1=About", "Help2=Help"}));
}

TEST_F(GuiTest, TabOrdersAsDesigned) {
  // The focus chain is a ring; from the progress bar on, the check boxes
  // follow in order. The bar takes no focus, so Tab moves between the boxes.
  QStringList ring;
  for (QWidget* w = Form1->ProgressBar1->nextInFocusChain(); w != Form1->ProgressBar1;
       w = w->nextInFocusChain()) {
    if (w == Form1->CheckBox1 || w == Form1->CheckBox2) ring << w->objectName();
  }
  EXPECT_EQ(ring, (QStringList{"CheckBox1", "CheckBox2"}));
  QStringList mainWalk{FocusName()};
  for (int step = 0; step < 2; ++step) {
    test::PressKey(Form1, Qt::Key_Tab);
    mainWalk << FocusName();
  }
  EXPECT_EQ(mainWalk, (QStringList{"CheckBox1", "CheckBox2", "CheckBox1"}));

  // In the footprint dialog Tab walks from the combo box to OK and Stop, and
  // back to the combo box.
  ModalScript script;
  script.Then([](QWidget* modal) {
    QStringList walk{FocusName()};
    for (int step = 0; step < 3; ++step) {
      test::PressKey(modal, Qt::Key_Tab);
      walk << FocusName();
    }
    EXPECT_EQ(walk, (QStringList{"ComboBox1", "Button1", "Button2", "ComboBox1"}));
    test::PressKey(modal, Qt::Key_Return);
  });
  script.Run([] { test::ChooseFromMenu(Form1->File1, Form1->ViewLibrary1); });
  EXPECT_TRUE(script.Finished());
}

TEST_F(GuiTest, HelpMenuShowsAboutAndHelpModallyAndEscapeClosesNeither) {
  ModalScript script;
  script
      .Then([](QWidget* modal) {
        ASSERT_EQ(modal, AboutBox);
        const QRect screen = AboutBox->screen()->availableGeometry();
        EXPECT_LE((AboutBox->frameGeometry().center() - screen.center()).manhattanLength(), 1)
            << "the About box is centred on the screen";
        test::PressKey(modal, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(AboutBox->isVisible()) << "Escape closed the About box";
        test::PressKey(modal, Qt::Key_Return);  // the default button
      })
      .Then([](QWidget* modal) {
        ASSERT_EQ(modal, Form4);
        test::PressKey(modal, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(Form4->isVisible()) << "Escape closed the help window";
        test::ClickOn(Form4->Button1);
      })
      .Then([](QWidget* modal) {
        ASSERT_EQ(modal, AboutBox);
        test::CloseBox(modal);
      });
  script.Run([] { test::ChooseFromMenu(Form1->Help1, Form1->About1); });
  EXPECT_EQ(AboutBox->result(), 1);
  script.Run([] { test::ChooseFromMenu(Form1->Help1, Form1->Help2); });
  EXPECT_FALSE(Form4->isVisible());
  script.Run([] { test::ChooseFromMenu(Form1->Help1, Form1->About1); });
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(GuiTest, FootprintDialogAnswers) {
  const struct {
    const char* how;
    int result;
  } cases[] = {{"ok", 1},   {"enter", 1}, {"tab enter", 1},    {"tab space", 1},
               {"stop", 2}, {"close", 2}, {"tab tab enter", 2}};
  for (const auto& c : cases) {
    Form2->footprintList().SetCurrentText("shown before");
    ModalScript script;
    script.Then([&c](QWidget* modal) {
      // Each showing starts in the combo box, its text selected, and no
      // button is the default.
      EXPECT_EQ(QApplication::focusWidget(), Form2->ComboBox1) << c.how;
      EXPECT_EQ(Form2->ComboBox1->lineEdit()->selectedText(), "shown before") << c.how;
      EXPECT_FALSE(Form2->Button1->isDefault() || Form2->Button2->isDefault()) << c.how;
      test::AnswerFootprint("typed", c.how)(modal);
    });
    script.Run([] { test::ChooseFromMenu(Form1->File1, Form1->ViewLibrary1); });
    EXPECT_TRUE(script.Finished()) << c.how;
    EXPECT_FALSE(Form2->isVisible()) << c.how;
    EXPECT_EQ(Form2->result(), c.result) << c.how;
    EXPECT_EQ(Form2->ComboBox1->currentText(), "typed") << "typed text stays";
    EXPECT_EQ(Form2->ComboBox1->count(), 0) << "Enter adds nothing to the list";
  }

  // Escape does nothing: the dialog stays up until OK.
  ModalScript script;
  script.Then([](QWidget* modal) {
    test::PressKey(modal, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(Form2->isVisible());
    test::PressKey(modal, Qt::Key_Return);
  });
  script.Run([] { test::ChooseFromMenu(Form1->File1, Form1->ViewLibrary1); });
  EXPECT_EQ(Form2->result(), 1);
  EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(GuiTest, EnterInTheOpenedListTakesTheEntryAndAnswersOk) {
  Form2->footprintList().ReplaceEntries({"DIP14       ", "SO8         "});
  std::optional<std::string> answer;
  ModalScript script;
  script.Then([](QWidget* modal) {
    test::PressKey(modal, Qt::Key_Down, Qt::AltModifier);  // opens the list
    ASSERT_TRUE(QTest::qWaitFor([] { return Form2->ComboBox1->view()->isVisible(); }));
    test::PressKey(modal, Qt::Key_Down);
    test::PressKey(modal, Qt::Key_Return);
  });
  script.Run([&answer] {
    answer = Form2->ChooseFootprint({" Choose package for U1 74LS00", "U1", "74LS00"});
  });
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(answer, "SO8         ");
}

TEST_F(GuiTest, PromptIsShownAsPlainText) {
  const std::string prompt = " Choose package for U1 <b>74LS00</b> &lt;";
  ModalScript script;
  script.Then([&prompt](QWidget* modal) {
    EXPECT_EQ(Form2->Label1->text().toStdString(), prompt);
    EXPECT_EQ(Form2->Label1->textFormat(), Qt::PlainText);
    test::PressKey(modal, Qt::Key_Return);
  });
  script.Run([&prompt] { Form2->ChooseFootprint({prompt, "U1", "<b>74LS00</b>"}); });
  EXPECT_TRUE(script.Finished());
}

TEST_F(GuiTest, ExitClosesTheMainWindow) {
  test::ChooseFromMenu(Form1->File1, Form1->Exit1);
  EXPECT_FALSE(Form1->isVisible());
}

}  // namespace
}  // namespace ferrovane
