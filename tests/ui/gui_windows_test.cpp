// The desktop program's windows as designed, and the menu's commands that
// only show them, driven with keys and clicks sent to the windows.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include "gui_fixture.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/program_icon.h"

namespace ferrovane {
namespace {

using test::GuiTest;
using test::ModalScript;

// The help window's last line: the manual, beside the program on Windows,
// in the documentation folder elsewhere.
QString ManualLocation() {
  // The path is worked out from the folder of the running test program, so the expected help text
  // holds wherever the tests are built or run.
  QDir program(QCoreApplication::applicationDirPath());
#ifdef _WIN32
  // Qt keeps paths with forward slashes; the help window is expected to show the backslashes a
  // Windows user knows.
  return QDir::toNativeSeparators(program.filePath("manual.html"));
#else
  // Going up one folder leaves the program's own: a program in /usr/bin gives /usr, and so
  // /usr/share/doc/ferrovane/manual.html.
  program.cdUp();
  return program.filePath("share/doc/ferrovane/manual.html");
#endif
}

// Answers a placeholder instead of failing when no widget has the focus, so a lost focus shows up
// as a readable entry in the walks that TabOrdersAsDesigned compares.
QString FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("(no focus)");
}

// The four globals are asserted before anything else because each line after that dereferences
// them.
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

// Each control is found by its object name within its window, since names repeat: both Form2 and
// Form4 have a Button1. Renaming an object therefore breaks this test even when nothing visible
// changes. The geometry is relative to the control's parent, not to the screen.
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
    // The text column is compared only for buttons, which include the check boxes, and for combo
    // boxes. For the other rows, such as ProgressBar1 or Panel1, the empty text is a filler and
    // nothing is checked against it.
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
  // No prompt has been set yet, so the label and the combo box still hold their design-time texts.
  // This has to be checked before the dialog is first used.
  EXPECT_EQ(Form2->Label1->text(), "Label1");
  EXPECT_EQ(Form2->Label1->pos(), QPoint(24, 40));
  EXPECT_EQ(Form2->ComboBox1->count(), 0);
  // A push button in a QDialog is auto-default unless that is switched off, and would then become
  // the default on getting the focus. Both flags are checked so that Enter stays with the dialog's
  // own handling.
  EXPECT_FALSE(Form2->Button1->isDefault() || Form2->Button1->autoDefault());
  EXPECT_FALSE(Form2->Button2->isDefault() || Form2->Button2->autoDefault());
  EXPECT_TRUE(AboutBox->OKButton->isDefault());
  EXPECT_EQ(AboutBox->ProductName->text(), "Ferrovane Autotrax Netlist Converter");
  EXPECT_EQ(AboutBox->Version->text(), "Version: 1.2");
  EXPECT_EQ(AboutBox->size(), QSize(298, 198));
  EXPECT_FALSE(AboutBox->ProgramIcon->pixmap().isNull());
  // The window icon in the sizes rendered at build time, small and large.
  const QList<QSize> iconSizes = ferrovane::ui::ProgramIcon().availableSizes();
  EXPECT_TRUE(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(256, 256)));
  EXPECT_EQ(Form2->Label1->textFormat(), Qt::PlainText);
  EXPECT_TRUE(Form4->RichEdit1->isReadOnly());
  // The whole text is compared, line breaks included, so a change of wording in the help window
  // must be made here too. Only the last line is computed, as it depends on the platform and the
  // program's folder.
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
            "   pulldown menu.\n"
            "6) Save Footprint Map keeps the packages chosen.\n"
            "   Read Footprint Map before a later run, and\n"
            "   the components it names are not asked again.\n"
            "\n"
            "In the footprint dialog:\n"
            "- the footprint named is drawn with its pads;\n"
            "- the part's pins are told, and those the\n"
            "  footprint has no pad for are named in red;\n"
            "- Alt+P keeps only footprints with a pad\n"
            "  for every pin;\n"
            "- Alt+S gives the answer to every later part\n"
            "  of the same part type.\n"
            "After a conversion a box lists the warnings;\n"
            "Ctrl+C copies them.\n"
            "\n"
            "The manual tells the rest:\n" +
                ManualLocation());

  // Flattens the menu bar into one list: a menu's caption, then its items as name=caption, for
  // example "ReadLibrary1=&Read Library". One comparison then fixes order, object names and access
  // letters together. A separator would appear as a bare "=", so adding one changes the expected
  // list.
  QStringList captions;
  for (QAction* menu : Form1->MainMenu1->actions()) {
    captions << menu->text();
    for (QAction* item : menu->menu()->actions())
      captions << item->objectName() + "=" + item->text();
  }
  // The designed captions, with the access letters the designed platform's
  // menus give them.
  EXPECT_EQ(
      captions,
      (QStringList{"&File", "ReadLibrary1=&Read Library", "ProcessNetlist1=&Process Netlist",
                   "ClearLibrary1=&Clear Library", "ViewLibrary1=&View Library",
                   "ReadFootprintMap1=Read Footprint &Map", "SaveFootprintMap1=&Save Footprint Map",
                   "Exit1=E&xit", "&Help", "About1=&About", "Help2=&Help"}));
}

TEST_F(GuiTest, TabOrdersAsDesigned) {
  // The focus chain is a ring; from the progress bar on, the check boxes
  // follow in order. The bar takes no focus, so Tab moves between the boxes.
  QStringList ring;
  // The walk starts just after the bar and stops on coming back to it. The ring also passes
  // through other widgets of the window, so only the two check boxes are kept.
  for (QWidget* w = Form1->ProgressBar1->nextInFocusChain(); w != Form1->ProgressBar1;
       w = w->nextInFocusChain()) {
    if (w == Form1->CheckBox1 || w == Form1->CheckBox2) ring << w->objectName();
  }
  EXPECT_EQ(ring, (QStringList{"CheckBox1", "CheckBox2"}));
  // The list starts with the focus before any key is sent, so two Tabs give three names; the third
  // shows that the walk wraps round to CheckBox1.
  QStringList mainWalk{FocusName()};
  for (int step = 0; step < 2; ++step) {
    test::PressKey(Form1, Qt::Key_Tab);
    mainWalk << FocusName();
  }
  EXPECT_EQ(mainWalk, (QStringList{"CheckBox1", "CheckBox2", "CheckBox1"}));

  // In the footprint dialog Tab walks from the combo box to OK and Stop, and
  // back to the combo box.
  ModalScript script;
  // Three Tabs give four names and bring the focus back to the combo box. Return is then pressed
  // there, not on a button, and closes the dialog so that the menu command can return.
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

// The script's three steps are used up one per window shown, across three separate runs: About,
// Help, then About again. Their order must match the order of the menu commands below.
TEST_F(GuiTest, HelpMenuShowsAboutAndHelpModallyAndEscapeClosesNeither) {
  ModalScript script;
  script
      .Then([](QWidget* modal) {
        ASSERT_EQ(modal, AboutBox);
        const QRect screen = AboutBox->screen()->availableGeometry();
        // The tolerance is one pixel in total over both directions, which allows for rounding when
        // a size is odd. Off by 1 across and 0 down gives 1 and passes; off by 1 in both gives 2
        // and fails.
        EXPECT_LE((AboutBox->frameGeometry().center() - screen.center()).manhattanLength(), 1)
            << "the About box is centred on the screen";
        test::PressKey(modal, Qt::Key_Escape);
        // Lets anything the key has queued take effect first; otherwise the window could still be
        // visible only because its closing had not been handled yet.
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
  // AboutBox is one object shown twice, so its result is read here, before the third run closes it
  // in another way and may replace the value.
  EXPECT_EQ(AboutBox->result(), 1);
  script.Run([] { test::ChooseFromMenu(Form1->Help1, Form1->Help2); });
  EXPECT_FALSE(Form4->isVisible());
  script.Run([] { test::ChooseFromMenu(Form1->Help1, Form1->About1); });
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0);
}

// Goes through the ways of answering with keys, clicks and the close box. Those that mean OK end
// with result 1, those that stop end with 2, which differs from the 0 of QDialog's own rejection.
TEST_F(GuiTest, FootprintDialogAnswers) {
  const struct {
    test::Answer how;
    int result;
  } cases[] = {{test::Answer::Ok, 1},         {test::Answer::Enter, 1}, {test::Answer::TabEnter, 1},
               {test::Answer::TabSpace, 1},   {test::Answer::Stop, 2},  {test::Answer::CloseBox, 2},
               {test::Answer::TabTabEnter, 2}};
  for (const auto& c : cases) {
    // The round before left "typed" in the combo box. Setting the text anew gives each round the
    // same start, which the check of the selected text relies on.
    Form2->footprintList().SetCurrentText("shown before");
    ModalScript script;
    script.Then([&c](QWidget* modal) {
      // Each showing starts in the combo box, its text selected, and no
      // button is the default.
      EXPECT_EQ(QApplication::focusWidget(), Form2->ComboBox1) << test::NameOf(c.how);
      EXPECT_EQ(Form2->ComboBox1->lineEdit()->selectedText(), "shown before")
          << test::NameOf(c.how);
      EXPECT_FALSE(Form2->Button1->isDefault() || Form2->Button2->isDefault())
          << test::NameOf(c.how);
      // AnswerFootprint gives back a step; it is called at once on the open dialog, after the
      // checks of how the dialog looks on showing.
      test::AnswerFootprint("typed", c.how)(modal);
    });
    script.Run([] { test::ChooseFromMenu(Form1->File1, Form1->ViewLibrary1); });
    EXPECT_TRUE(script.Finished()) << test::NameOf(c.how);
    EXPECT_FALSE(Form2->isVisible()) << test::NameOf(c.how);
    EXPECT_EQ(Form2->result(), c.result) << test::NameOf(c.how);
    EXPECT_EQ(Form2->ComboBox1->currentText(), "typed") << "typed text stays";
    // An editable QComboBox by default adds the typed text to its entries on Enter. The list here
    // stays empty, since it is meant to hold library footprints only.
    EXPECT_EQ(Form2->ComboBox1->count(), 0) << "Enter adds nothing to the list";
  }

  // Escape does nothing: the dialog stays up until OK.
  ModalScript script;
  // QDialog closes on Escape by default. If this dialog did, it would be hidden at the visibility
  // check, and the result after the run would not be the 1 that Return gives.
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

// The entries are padded with spaces to 12 characters, and an entry taken from the list comes back
// with its padding: "SO8" is answered as "SO8" and nine spaces.
TEST_F(GuiTest, EnterInTheOpenedListTakesTheEntryAndAnswersOk) {
  Form2->footprintList().ReplaceEntries({"DIP14       ", "SO8         "});
  // Stays without a value until the dialog answers, so a question that was stopped cannot pass for
  // an empty or a matching footprint name.
  std::optional<std::string> answer;
  ModalScript script;
  script.Then([](QWidget* modal) {
    test::PressKey(modal, Qt::Key_Down, Qt::AltModifier);  // opens the list
    // The list must be on screen before the next keys are sent; otherwise Down and Return would
    // act on the closed combo box and test something else.
    ASSERT_TRUE(QTest::qWaitFor([] { return Form2->ComboBox1->view()->isVisible(); }));
    test::PressKey(modal, Qt::Key_Down);
    // One Return does both jobs: it takes the highlighted entry and answers the dialog. No second
    // key follows, so a list that merely closed would leave the dialog open.
    test::PressKey(modal, Qt::Key_Return);
  });
  script.Run([&answer] {
    answer = Form2->ChooseFootprint({" Choose package for U1 74LS00", "U1", "74LS00"});
  });
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(answer, "SO8         ");
}

TEST_F(GuiTest, PromptIsShownAsPlainText) {
  // The label may hold a shortened prompt, depending on how wide the text measures, so comparing
  // it whole needs real fonts.
  if (!test::PlatformHasFonts()) GTEST_SKIP() << test::kNoFonts;
  const std::string prompt = " Choose package for U1 <b>74LS00</b> &lt;";
  ModalScript script;
  script.Then([&prompt](QWidget* modal) {
    EXPECT_EQ(Form2->Label1->text().toStdString(), prompt);
    // QLabel::text() gives back the string as it was set, even when it is drawn as rich text. The
    // comparison above alone would not notice "<b>" being taken as markup; the text format settles
    // it.
    EXPECT_EQ(Form2->Label1->textFormat(), Qt::PlainText);
    test::PressKey(modal, Qt::Key_Return);
  });
  script.Run([&prompt] { Form2->ChooseFootprint({prompt, "U1", "<b>74LS00</b>"}); });
  EXPECT_TRUE(script.Finished());
}

// Alt pressed and released alone, as the window system reports it.
void AltAlone(QWidget* window) {
  // The events go to the native window, so they pass through Qt's own key handling as real ones
  // do. The window must have been shown before, since windowHandle() is null until the native
  // window exists. The press carries the Alt modifier and the release does not, because Alt is no
  // longer down by then.
  QTest::keyPress(window->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(window->windowHandle(), Qt::Key_Alt);
}

TEST_F(GuiTest, AltAloneAndF10PutTheMenuBarIntoKeyboardMode) {
  QMenuBar* bar = Form1->MainMenu1;
  // Both keys go through the same sequence. The first round must end with keyboard mode left and
  // the focus back on CheckBox1, or the second would start from a different state.
  for (const bool f10 : {false, true}) {
    const auto key = [f10] { f10 ? test::PressKey(Form1, Qt::Key_F10) : AltAlone(Form1); };
    key();
    EXPECT_EQ(bar->activeAction(), Form1->File1->menuAction()) << "F10: " << f10;
    EXPECT_FALSE(Form1->File1->isVisible()) << "only highlighted, not opened";
    test::PressKey(Form1, Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), Form1->Help1->menuAction());
    key();
    EXPECT_EQ(bar->activeAction(), nullptr) << "the same key leaves keyboard mode";
    EXPECT_EQ(QApplication::focusWidget(), Form1->CheckBox1) << "and gives the focus back";
  }

  // Keyboard mode, then the access letters: H opens Help, A shows About.
  // Alt with a letter opens its menu at once: Alt+F, then V for View Library.
  ModalScript script;
  script.Then([](QWidget* modal) {
    // EXPECT rather than ASSERT, so that the step goes on to press Return and closes the window
    // even if it is the wrong one.
    EXPECT_EQ(modal, AboutBox);
    test::PressKey(modal, Qt::Key_Return);
  });
  script.Then([](QWidget* modal) {
    EXPECT_EQ(modal, Form2);
    test::PressKey(modal, Qt::Key_Return);
  });
  script.Run([] {
    test::PressKey(Form1, Qt::Key_F10);
    test::PressKey(Form1, Qt::Key_H);
    // The menu must be open before its access letter is sent, because the letter goes to the menu
    // itself and not to the main window.
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->Help1->isVisible(); }));
    test::PressKey(Form1->Help1, Qt::Key_A);
  });
  script.Run([] {
    // The window manager gives the main window back its focus; the headless
    // platform leaves that to the program.
    Form1->activateWindow();
    // Activation is not immediate, and Qt matches shortcuts only in the active window, so Alt+F
    // sent too early would open nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    test::PressKey(Form1, Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->File1->isVisible(); }));
    test::PressKey(Form1->File1, Qt::Key_V);
  });
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(GuiTest, PromptsAreNeverCutAndShowTheirCharacters) {
  if (!test::PlatformHasFonts()) GTEST_SKIP() << test::kNoFonts;
  const std::string longLine =
      "C1234 CAPACITOR-CERAMIC-MULTILAYER-X7R-100NF-50V-10PCT@C0805-REFLOW-LONG-PAD";
  // The second and third cases cover both encodings. Bytes that are valid UTF-8 are shown as such:
  // C2 B5 is the micro sign. A lone B5 is not valid UTF-8, so that line is read as Windows-1252
  // instead: B5 is again the micro sign, 80 becomes the euro sign, and 81, which has no character
  // there, is kept as U+0081.
  const struct {
    // The literals are split before the "F" because a hexadecimal escape takes every hex digit
    // that follows: "\xB5F" would be one escape and not a byte and a letter.
    std::string line;
    QString shown;  // the whole prompt, as the label or its tooltip shows it
    bool shortened;
  } cases[] = {
      {"U1 74LS00", " Choose package for U1 74LS00", false},
      {"C1 10\xC2\xB5"
       "F",
       QString::fromUtf8(" Choose package for C1 10\xC2\xB5"
                         "F"),
       false},
      {"C1 10\xB5"
       "F \x80 \x81",
       QString::fromUtf8(" Choose package for C1 10\xC2\xB5"
                         "F \xE2\x82\xAC \xC2\x81"),
       false},
      {longLine, QString::fromStdString(" Choose package for " + longLine), true},
  };
  for (const auto& c : cases) {
    ModalScript script;
    script.Then([&c](QWidget* modal) {
      QLabel* label = Form2->Label1;
      EXPECT_EQ(label->pos(), QPoint(24, 40));
      // The label starts 24 pixels from the left edge, and the same margin is kept free on the
      // right.
      EXPECT_LE(label->geometry().right(), Form2->width() - 24) << "the prompt runs off";
      if (c.shortened) {
        EXPECT_EQ(label->toolTip(), c.shown);
        // U+2026 is the ellipsis. It has to fall in the middle: the designator at the start and
        // the end of the part type both stay readable, while the tooltip holds the prompt in full.
        EXPECT_TRUE(label->text().contains(QChar(0x2026))) << label->text().toStdString();
        EXPECT_TRUE(label->text().startsWith(" Choose package for C1234"));
        EXPECT_TRUE(label->text().endsWith("LONG-PAD"));
      } else {
        EXPECT_EQ(label->text(), c.shown);
        // The dialog is reused for each question, so a prompt that fits must also leave no tooltip
        // behind from a longer one.
        EXPECT_EQ(label->toolTip(), "");
      }
      test::PressKey(modal, Qt::Key_Return);
    });
    std::optional<std::string> answer;
    script.Run([&c, &answer] {
      answer = Form2->ChooseFootprint({" Choose package for " + c.line, "C1", "x"});
    });
    EXPECT_TRUE(script.Finished());
  }

  // A wider dialog shows more of a long prompt, all of it once it fits.
  ModalScript widened;
  widened.Then([](QWidget* modal) {
    Form2->resize(900, Form2->height());
    // Checked straight after the resize, within the same showing: the prompt has to be fitted
    // again when the width changes, not only when a question is asked.
    EXPECT_EQ(Form2->Label1->toolTip(), "");
    EXPECT_EQ(Form2->Label1->text().toStdString(), " Choose package for " + std::string(60, 'W'));
    test::PressKey(modal, Qt::Key_Return);
  });
  widened.Run([] {
    Form2->ChooseFootprint({" Choose package for " + std::string(60, 'W'), "W", "W"});
  });
  EXPECT_TRUE(widened.Finished());
}

TEST_F(GuiTest, TheListFollowsTheText) {
  Form2->footprintList().ReplaceEntries(
      {"AXIAL0.4    ", "DIODE0.4    ", "DIP14       ", "SO8         "});
  // Differs from entry 1 in case and lacks its padding, yet counts as equal to it.
  Form2->footprintList().SetCurrentText("diode0.4");
  ModalScript script;
  script.Then([](QWidget* modal) {
    QComboBox* box = Form2->ComboBox1;
    EXPECT_EQ(box->currentIndex(), 1) << "on showing";
    EXPECT_EQ(box->currentText(), "diode0.4") << "the text stays as it was";
    test::PressKey(modal, Qt::Key_Down);
    EXPECT_EQ(box->currentText(), "DIP14       ") << "Down starts from the text's entry";

    // As the user types.
    test::PressKey(modal, Qt::Key_A, Qt::ControlModifier);
    test::TypeText(modal, "so8");
    EXPECT_EQ(box->currentIndex(), 3);
    EXPECT_EQ(box->currentText(), "so8");
    // Following the text must not disturb typing: the cursor stays behind the third character,
    // where the next one belongs.
    EXPECT_EQ(box->lineEdit()->cursorPosition(), 3);
    test::PressKey(modal, Qt::Key_Up);
    EXPECT_EQ(box->currentText(), "DIP14       ") << "Up starts from it too";

    test::PressKey(modal, Qt::Key_A, Qt::ControlModifier);
    test::TypeText(modal, "AXIAL0.4    ");
    for (const bool f4 : {true, false}) {
      f4 ? test::PressKey(modal, Qt::Key_F4) : test::PressKey(modal, Qt::Key_Down, Qt::AltModifier);
      ASSERT_TRUE(QTest::qWaitFor([box] { return box->view()->isVisible(); }));
      EXPECT_EQ(box->view()->currentIndex().row(), 0) << "the list opens on the text's entry";
      // Sent to the list, so that Escape closes only the list. The dialog stays open for the
      // second way of opening it and for the keys after the loop.
      test::PressKey(box->view(), Qt::Key_Escape);
      ASSERT_TRUE(QTest::qWaitFor([box] { return !box->view()->isVisible(); }));
    }
    // A text that equals no entry leaves the list where it was.
    test::PressKey(modal, Qt::Key_A, Qt::ControlModifier);
    test::TypeText(modal, "dip");
    // "dip" is the start of DIP14 but equals no entry, and neither do "d" and "di" on the way
    // there, so the index stays at 0 from the AXIAL0.4 typed before.
    EXPECT_EQ(box->currentIndex(), 0);
    test::PressKey(modal, Qt::Key_Return);
  });
  script.Run([] { test::ChooseFromMenu(Form1->File1, Form1->ViewLibrary1); });
  EXPECT_TRUE(script.Finished());
  // The text is kept as typed and not completed to DIP14, as the inline completion an editable
  // QComboBox has by default would do.
  EXPECT_EQ(Form2->ComboBox1->currentText(), "dip");
}

// The window is only hidden by closing: Form1 is still read afterwards, so it must not be deleted
// on close.
TEST_F(GuiTest, ExitClosesTheMainWindow) {
  test::ChooseFromMenu(Form1->File1, Form1->Exit1);
  EXPECT_FALSE(Form1->isVisible());
}

}  // namespace
}  // namespace ferrovane
