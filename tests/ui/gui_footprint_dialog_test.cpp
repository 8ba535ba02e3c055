// The footprint dialog as a person chooses in it: the drawing of the footprint
// the text names, and one answer for every part of a part type; driven with
// keys sent to the window. What it tells a screen reader, read back through
// Qt's accessibility.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QTest>

#include "accessible_events.h"
#include "gui_fixture.h"
#include "support/library_files.h"
#include "support/sample_footprints.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/footprint_view.h"

namespace ferrovane {
namespace {

using test::Answer;
using test::ChooseFile;
using test::ChooseFromMenu;
using test::ComponentBlock;
using test::GuiTest;
using test::ModalScript;
using test::PressKey;
using test::TypeText;

class GuiFootprintDialog : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    test::WriteBytes(indexed, test::SampleLibraryBytes());
    // A library of names only, as older tools write it.
    test::WriteBytes(namesOnly, test::LibraryBytes({"AXIAL0.4"}));
    ReadLibrary(indexed);
    ReadLibrary(namesOnly);
  }

  static void ReadLibrary(const std::string& file) {
    ModalScript script;
    script.Then(ChooseFile(file));
    script.Run([] { ChooseFromMenu(Form1->File1, Form1->ReadLibrary1); });
    ASSERT_TRUE(script.Finished());
    ASSERT_EQ(script.unexpected(), 0);
  }

  // Runs Process Netlist on the netlist, into a new target, with the steps
  // answering its questions; answers the target's bytes.
  std::string Convert(const std::string& netlist, std::initializer_list<ModalScript::Step> steps) {
    test::WriteBytes(source, netlist);
    const std::string target = dir.File("board" + std::to_string(++conversions_) + ".out");
    ModalScript script;
    script.Then(ChooseFile(source)).Then(ChooseFile(target));
    for (const auto& step : steps) script.Then(step);
    script.Run([] { ChooseFromMenu(Form1->File1, Form1->ProcessNetlist1); });
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(script.unexpected(), 0) << "a question more than the steps answer";
    return test::ReadBytes(target);
  }

  std::string indexed = dir.File("TRAXSTD.LIB");
  std::string namesOnly = dir.File("OLD.LIB");
  std::string source = dir.File("board.net");

 private:
  int conversions_ = 0;
};

// Types over the whole text of the combo box, as a person who selects it
// first does.
void Retype(const QString& text) {
  PressKey(Form2, Qt::Key_A, Qt::ControlModifier);
  TypeText(Form2, text);
}

QImage Drawing() { return Form2->PaintBox1->grab().toImage(); }

TEST_F(GuiFootprintDialog, DrawsTheFootprintTheTextOrTheHighlightNames) {
  ModalScript script;
  script.Then([](QWidget* modal) {
    ASSERT_EQ(modal, Form2);
    // The drawing fills the dialog below the check boxes.
    EXPECT_GT(Form2->PaintBox1->height(), 100);
    EXPECT_GT(Form2->PaintBox1->y(), Form2->CheckBox2->y());

    Retype("dip14");
    ASSERT_NE(Form2->PaintBox1->footprint(), nullptr);
    EXPECT_EQ(Form2->PaintBox1->footprint()->name, "DIP14");
    const QImage dip = Drawing();
    Retype("so-8 wide");  // the name ends at its first space
    ASSERT_NE(Form2->PaintBox1->footprint(), nullptr);
    EXPECT_EQ(Form2->PaintBox1->footprint()->name, "SO-8");
    const QImage smd = Drawing();
    Retype("dip99");
    EXPECT_EQ(Form2->PaintBox1->footprint(), nullptr);
    EXPECT_EQ(Form2->PaintBox1->message(), "DIP99 is in no library read");
    const QImage unknown = Drawing();
    EXPECT_NE(dip, smd);
    EXPECT_NE(dip, unknown);
    EXPECT_NE(smd, unknown);
    Retype("axial0.4");
    EXPECT_EQ(Form2->PaintBox1->message(),
              "There is no drawing of AXIAL0.4: its library holds names only");

    // While the list is open the highlighted entry is drawn; once it is
    // closed, the text's footprint again.
    Retype("DIP14");
    PressKey(Form2, Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([] { return Form2->ComboBox1->view()->isVisible(); }));
    PressKey(Form2->ComboBox1->view(), Qt::Key_Down);
    ASSERT_NE(Form2->PaintBox1->footprint(), nullptr);
    EXPECT_EQ(Form2->PaintBox1->footprint()->name, "DIP16");
    PressKey(Form2->ComboBox1->view(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form2->ComboBox1->view()->isVisible(); }));
    EXPECT_EQ(Form2->ComboBox1->currentText(), "DIP14");
    EXPECT_EQ(Form2->PaintBox1->footprint()->name, "DIP14");
    test::CloseBox(Form2);
  });
  script.Run([] { ChooseFromMenu(Form1->File1, Form1->ViewLibrary1); });
  EXPECT_TRUE(script.Finished());
}

TEST_F(GuiFootprintDialog, AltSAnswersEveryLaterPartOfThePartTypeInThisConversion) {
  const std::string netlist =
      "*PADS-PCB*\r\n*PART*\r\nR1 10K\r\nU1 74LS00\r\nR2 10K\r\nR3 10K\r\nR4 10K\r\n*END*\r\n";
  const auto answerR1 = [](QWidget* modal) {
    ASSERT_EQ(modal, Form2);
    EXPECT_EQ(Form2->Label1->text(), " Choose package for R1 10K");
    EXPECT_EQ(Form2->CheckBox2->text(), "&Same for every 10K");
    EXPECT_FALSE(Form2->CheckBox2->isChecked());
    PressKey(Form2, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return Form2->CheckBox2->isChecked(); }));
    // The focus stays where the user types: the name goes on in the combo
    // box, and Enter answers.
    EXPECT_EQ(QApplication::focusWidget(), Form2->ComboBox1);
    TypeText(Form2, "axial0.4");
    PressKey(Form2, Qt::Key_Return);
  };
  const auto answerU1 = [](QWidget* modal) {
    ASSERT_EQ(modal, Form2);
    EXPECT_EQ(Form2->Label1->text(), " Choose package for U1 74LS00");
    EXPECT_FALSE(Form2->CheckBox2->isChecked()) << "the box is off at each showing";
    test::AnswerFootprint("dip14", Answer::Enter)(modal);
  };
  const auto r = [](const char* designator) {
    return ComponentBlock(designator, "AXIAL0.4", "10K");
  };
  const std::string expected = test::ExpectedNetlist(
      {r("R1"), ComponentBlock("U1", "DIP14", "74LS00"), r("R2"), r("R3"), r("R4")});

  // R2 to R4 are not asked, and their answers are saved like the others.
  EXPECT_EQ(Convert(netlist, {answerR1, answerU1}), expected);
  const std::string map = dir.File("board.map");
  ModalScript save;
  save.Then(ChooseFile(map));
  save.Run([] { ChooseFromMenu(Form1->File1, Form1->SaveFootprintMap1); });
  ASSERT_TRUE(save.Finished());
  const std::string saved = test::ReadBytes(map);
  for (const char* line : {"R1\tAXIAL0.4", "U1\tDIP14", "R4\tAXIAL0.4"})
    EXPECT_NE(saved.find(line), std::string::npos) << line << " is not in\n" << saved;
  // The next conversion asks again: the answer belonged to the one before.
  EXPECT_EQ(Convert(netlist, {answerR1, answerU1}), expected);
}

// A board with a 14-pin gate, a 16-pin counter and a resistor, as PADS PCB
// writes it.
constexpr const char* kCounterBoard =
    "*PADS-PCB*\r\n*PART*\r\nU1 74LS00\r\nU2 74LS161\r\nR1 RES\r\n*NET*\r\n"
    "*SIGNAL* GND\r\nU1.7 U2.8\r\n*SIGNAL* VCC\r\nU1.14 U2.16 R1.1\r\n"
    "*SIGNAL* Q\r\nU2.1 U2.2 U2.3 U2.4 U2.5 U2.6 U2.7 U2.9 U2.10 U2.11 U2.12 U2.13 U2.14 "
    "U2.15 R1.2\r\n*END*\r\n";

QStringList Items() {
  QStringList items;
  for (int i = 0; i < Form2->ComboBox1->count(); ++i) items << Form2->ComboBox1->itemText(i);
  return items;
}

TEST_F(GuiFootprintDialog, NamesThePinsAndFiltersTheListByThemWithAltP) {
  const auto answerU1 = [](QWidget* modal) {
    ASSERT_EQ(modal, Form2);
    EXPECT_EQ(Form2->Label2->text(), "U1 uses 2 pins: 7, 14");
    EXPECT_FALSE(Form2->CheckBox1->isChecked()) << "the filter is off at start";
    test::AnswerFootprint("dip14", Answer::Enter)(modal);
  };
  const auto answerU2 = [](QWidget* modal) {
    ASSERT_EQ(modal, Form2);
    EXPECT_EQ(Form2->Label2->text(), "U2 uses 16 pins: 1-16");
    // The text chosen for U1 is offered again: DIP14 lacks two of U2's pins.
    EXPECT_EQ(Form2->ComboBox1->currentText(), "dip14");
    EXPECT_EQ(Form2->Label3->text(), "no pad for pins 15-16 in DIP14");
    EXPECT_EQ(Form2->Label3->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(Items().size(), 4);
    PressKey(Form2, Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return Form2->CheckBox1->isChecked(); }));
    EXPECT_EQ(Items(), QStringList{"DIP16       "});
    EXPECT_EQ(Form2->ComboBox1->currentText(), "dip14") << "the text typed stays";
    EXPECT_EQ(QApplication::focusWidget(), Form2->ComboBox1);
    // The user knows better, and keeps DIP14.
    PressKey(Form2, Qt::Key_Return);
  };
  const auto answerR1 = [](QWidget* modal) {
    ASSERT_EQ(modal, Form2);
    EXPECT_TRUE(Form2->CheckBox1->isChecked()) << "the filter carries over";
    // Every drawing has pads 1 and 2; the bare name has no pads known.
    EXPECT_EQ(Items(), (QStringList{"DIP14       ", "DIP16       ", "SO-8        "}));
    test::AnswerFootprint("res400", Answer::Enter)(modal);
  };
  const auto warnings = [](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << "no warnings box, but " << modal->objectName().toStdString();
    const QString text = box->text();
    EXPECT_TRUE(text.contains("U2.15") && text.contains("U2.16") && text.contains("DIP14"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("RES400")) << text.toStdString();
    QGuiApplication::clipboard()->clear();
    PressKey(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    PressKey(box, Qt::Key_Return);
  };
  Convert(kCounterBoard, {answerU1, answerU2, answerR1, warnings});
}

QAccessibleInterface* Told(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// What a screen reader is told of the focused combo box and of the drawing.
// The part's lines as a screen reader reads them when asked: the pins line,
// then the fit. Up to Qt 6.7 they are the description; from 6.8, where a
// description's change is spoken, the help text, and the description is
// empty.
QString PartLines(QAccessibleInterface* told) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  EXPECT_EQ(told->text(QAccessible::Description), "");
  return told->text(QAccessible::Help);
#else
  return told->text(QAccessible::Description);
#endif
}

struct Telling {
  QString question;
  QString part;
  QString drawing;
  QString drawingWords;
};

Telling Told() {
  QAccessibleInterface* comboBox = Told(Form2->ComboBox1);
  QAccessibleInterface* drawing = Told(Form2->PaintBox1);
  return {comboBox->text(QAccessible::Name), PartLines(comboBox), drawing->text(QAccessible::Name),
          drawing->text(QAccessible::Description)};
}

void ExpectTold(const Telling& expected) {
  const Telling told = Told();
  EXPECT_EQ(told.question, expected.question);
  EXPECT_EQ(told.part, expected.part);
  EXPECT_EQ(told.drawing, expected.drawing);
  EXPECT_EQ(told.drawingWords, expected.drawingWords);
}

// The fit said since the events were cleared, once the typed text has
// settled and it had time to come: each announcement made for the combo box
// (Qt 6.8 and later), or the fit notice's words each time it was shown.
QStringList FitToldAfterSettling(const test::AccessibleEvents& events) {
  QTest::qWait(800);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  return events.Announced(Form2->ComboBox1);
#else
  QObject* notice = Form2->findChild<QObject*>(QStringLiteral("FitNotice"));
  return events.NamesSent(notice, QAccessible::ObjectShow);
#endif
}

TEST_F(GuiFootprintDialog, TellsTheQuestionAndTheFootprintInWords) {
  test::AccessibleEvents events;
  const auto answerU1 = [&events](QWidget* modal) {
    ASSERT_EQ(modal, Form2);
    ASSERT_EQ(QApplication::focusWidget(), Form2->ComboBox1);
    QAccessibleInterface* comboBox = Told(Form2->ComboBox1);
    EXPECT_EQ(comboBox->role(), QAccessible::ComboBox);
    // The edit field, which has the focus on the combo box's behalf, is
    // told the same.
    QAccessibleInterface* edit = comboBox->focusChild();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->object(), Form2->ComboBox1->lineEdit());
    EXPECT_EQ(edit->text(QAccessible::Name), "Choose package for U1 74LS00");
    EXPECT_EQ(PartLines(edit), "U1 uses 2 pins: 7, 14\nDIP14 has a pad for every pin");
    EXPECT_EQ(Told(Form2->PaintBox1)->role(), QAccessible::Graphic);
    // The fit is told with the question, not said again over it.
    EXPECT_EQ(FitToldAfterSettling(events), QStringList());
    // The same fit typed anew is not said again either.
    Retype("dip14");
    EXPECT_EQ(comboBox->text(QAccessible::Value), "dip14");
    ExpectTold(
        {"Choose package for U1 74LS00", "U1 uses 2 pins: 7, 14\nDIP14 has a pad for every pin",
         "DIP14",
         "14 pads: 1-14. Size 9.1 by 18.7 mm, 360 by 735 mil. The part's pins use pads 7, 14."});
    EXPECT_EQ(FitToldAfterSettling(events), QStringList());
    PressKey(Form2, Qt::Key_Return);
  };
  const auto answerU2 = [&events](QWidget* modal) {
    ASSERT_EQ(modal, Form2);
    ExpectTold(
        {"Choose package for U2 74LS161", "U2 uses 16 pins: 1-16\nno pad for pins 15-16 in DIP14",
         "DIP14",
         "14 pads: 1-14. Size 9.1 by 18.7 mm, 360 by 735 mil. The part's pins use pads 1-14. "
         "No pad for pins 15-16."});
    // A footprint typed over it is told anew, and the change is sent.
    events.Clear();
    Retype("so-8");
    ExpectTold({"Choose package for U2 74LS161",
                "U2 uses 16 pins: 1-16\nno pad for pins 9-16 in SO-8", "SO-8",
                "8 pads: 1-8. Size 7.6 by 6.7 mm, 300 by 262 mil. The part's pins use pads 1-8. "
                "No pad for pins 9-16."});
    EXPECT_TRUE(events.Sent(Form2->PaintBox1, QAccessible::NameChanged));
    EXPECT_TRUE(events.Sent(Form2->PaintBox1, QAccessible::DescriptionChanged));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A description's change is spoken for the focus there: it stays as it
    // was while a name is typed.
    EXPECT_FALSE(events.Sent(Form2->ComboBox1, QAccessible::DescriptionChanged));
    EXPECT_FALSE(events.Sent(Form2->ComboBox1->lineEdit(), QAccessible::DescriptionChanged));
#else
    EXPECT_TRUE(events.Sent(Form2->ComboBox1, QAccessible::DescriptionChanged));
#endif
    // Once the text settles the new fit is said, once; the names on the way
    // to it ("S", "SO", "SO-") are not.
    EXPECT_EQ(FitToldAfterSettling(events), QStringList{"no pad for pins 9-16 in SO-8"});
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Said by a notification, which a screen reader speaks wherever the
    // focus is.
    QAccessibleInterface* notice = Told(Form2->findChild<QObject*>(QStringLiteral("FitNotice")));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->parent()->role(), QAccessible::Application);
#endif
    events.Clear();
    Retype("dip16");
    EXPECT_EQ(FitToldAfterSettling(events), QStringList{"DIP16 has a pad for every pin"});
    // The red line of missing pads, emptied, is told so: a screen reader
    // reading the dialog's labels would say the old one otherwise.
    EXPECT_EQ(Form2->Label3->text(), "");
    EXPECT_TRUE(events.Sent(Form2->Label3, QAccessible::NameChanged));
    Retype("so-8");
    events.Clear();

    // The opened list tells its entries without their padding, and the
    // drawing follows its highlight.
    PressKey(Form2, Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([] { return Form2->ComboBox1->view()->isVisible(); }));
    QAccessibleInterface* list = Told(Form2->ComboBox1->view());
    ASSERT_NE(list, nullptr);
    QStringList entries;
    for (int i = 0; i < list->childCount(); ++i) entries << list->child(i)->text(QAccessible::Name);
    EXPECT_EQ(entries, (QStringList{"AXIAL0.4", "DIP14", "DIP16", "SO-8"}));
    EXPECT_EQ(Form2->ComboBox1->itemText(1), "DIP14       ")
        << "the list's own entries stay padded";
    events.Clear();
    PressKey(Form2->ComboBox1->view(), Qt::Key_Up);
    EXPECT_EQ(Told().drawing, "DIP16");
    EXPECT_TRUE(events.Sent(Form2->PaintBox1, QAccessible::DescriptionChanged));
    PressKey(Form2->ComboBox1->view(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form2->ComboBox1->view()->isVisible(); }));
    EXPECT_EQ(Told().drawing, "SO-8");
    PressKey(Form2, Qt::Key_Return);
  };
  const auto answerR1 = [&events](QWidget* modal) {
    ASSERT_EQ(modal, Form2);
    events.Clear();
    Retype("res400");
    ExpectTold({"Choose package for R1 RES", "R1 uses 2 pins: 1-2\nRES400 is in no library read",
                "RES400 is in no library read", ""});
    EXPECT_EQ(FitToldAfterSettling(events), QStringList{"RES400 is in no library read"});
    Retype("axial0.4");
    EXPECT_EQ(Told().drawing, "There is no drawing of AXIAL0.4: its library holds names only");
    PressKey(Form2, Qt::Key_Return);
  };
  const auto warnings = [](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Told(box)->text(QAccessible::Value), box->text());
    const auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(Told(const_cast<QLabel*>(icon))->text(QAccessible::Name), "Information");
    EXPECT_TRUE(box->text().contains("U2.9")) << box->text().toStdString();
    PressKey(box, Qt::Key_Return);
  };
  Convert(kCounterBoard, {answerU1, answerU2, answerR1, warnings});
}

}  // namespace
}  // namespace ferrovane
