// What the windows tell a screen reader, read back through Qt's
// accessibility as a screen reader's bridge reads it: a name for every
// control, the keys of the controls Tab does not reach, and the focus where
// each window is read from when it opens.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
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

QAccessibleInterface* Told(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The roles a user works or reads; containers and Qt's own scroll bars may
// go without a name.
bool IsControl(QAccessible::Role role) {
  switch (role) {
    case QAccessible::CheckBox:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Graphic:
    case QAccessible::List:
    case QAccessible::MenuBar:
    case QAccessible::MenuItem:
    case QAccessible::PopupMenu:
    case QAccessible::ProgressBar:
    case QAccessible::PushButton:
      return true;
    default:
      return false;
  }
}

// The controls without a name, as "role objectName", under an interface.
void CollectNameless(QAccessibleInterface* told, QStringList& nameless) {
  if (IsControl(told->role()) && told->text(QAccessible::Name).isEmpty())
    nameless << QStringLiteral("%1 %2")
                    .arg(told->role())
                    .arg(told->object() ? told->object()->objectName() : QStringLiteral("?"));
  for (int i = 0; i < told->childCount(); ++i)
    if (QAccessibleInterface* child = told->child(i)) CollectNameless(child, nameless);
}

TEST_F(GuiTest, EveryControlOfEveryWindowHasAName) {
  for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2),
                          static_cast<QWidget*>(AboutBox), static_cast<QWidget*>(Form4)}) {
    QStringList nameless;
    CollectNameless(Told(window), nameless);
    EXPECT_TRUE(nameless.isEmpty())
        << window->objectName().toStdString() << ": " << nameless.join(", ").toStdString();
  }
  QAccessibleInterface* bar = Told(Form1->ProgressBar1);
  EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
  EXPECT_EQ(bar->text(QAccessible::Name), "Sorting the footprint list");
}

TEST_F(GuiTest, TheFootprintDialogsCheckBoxesAreToldWithTheirKeys) {
  // Tab never reaches them: their keys are told as their access keys and
  // in their descriptions.
  const struct {
    QCheckBox* box;
    const char* key;
  } boxes[] = {{Form2->CheckBox1, "Alt+P"}, {Form2->CheckBox2, "Alt+S"}};
  for (const auto& [box, key] : boxes) {
    QAccessibleInterface* told = Told(box);
    // Qt tells the access key as the caption writes it: "Alt+p".
    EXPECT_EQ(told->text(QAccessible::Accelerator).compare(QLatin1String(key), Qt::CaseInsensitive),
              0)
        << told->text(QAccessible::Accelerator).toStdString();
    EXPECT_TRUE(told->text(QAccessible::Description).startsWith(QLatin1String(key)))
        << told->text(QAccessible::Description).toStdString();
  }
}

TEST_F(GuiTest, EachWindowOpensWithTheFocusWhereItIsRead) {
  EXPECT_EQ(QApplication::focusWidget(), Form1->CheckBox1);
  ModalScript script;
  script
      .Then([](QWidget* modal) {
        ASSERT_EQ(modal, AboutBox);
        EXPECT_EQ(QApplication::focusWidget(), AboutBox->OKButton);
        EXPECT_EQ(Told(AboutBox->Version)->role(), QAccessible::StaticText);
        EXPECT_EQ(Told(AboutBox->Version)->text(QAccessible::Name), "Version: 1.2");
        test::PressKey(modal, Qt::Key_Return);
      })
      .Then([](QWidget* modal) {
        ASSERT_EQ(modal, Form4);
        // The help is read as text, from its first line on.
        EXPECT_EQ(QApplication::focusWidget(), Form4->RichEdit1);
        QAccessibleInterface* help = Told(Form4->RichEdit1);
        EXPECT_TRUE(help->state().readOnly);
        ASSERT_NE(help->textInterface(), nullptr);
        QAccessibleTextInterface* text = help->textInterface();
        EXPECT_EQ(text->cursorPosition(), 0);
        EXPECT_TRUE(text->text(0, text->characterCount())
                        .startsWith(QLatin1String("Ferrovane netlist Converter.\n")));
        test::ClickOn(Form4->Button1);
      })
      .Then([](QWidget* modal) {
        ASSERT_EQ(modal, Form2);
        EXPECT_EQ(QApplication::focusWidget(), Form2->ComboBox1);
        test::CloseBox(modal);
      });
  script.Run([] { test::ChooseFromMenu(Form1->Help1, Form1->About1); });
  script.Run([] { test::ChooseFromMenu(Form1->Help1, Form1->Help2); });
  script.Run([] { test::ChooseFromMenu(Form1->File1, Form1->ViewLibrary1); });
  EXPECT_TRUE(script.Finished());
}

}  // namespace
}  // namespace ferrovane
