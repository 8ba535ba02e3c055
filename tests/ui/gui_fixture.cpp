/*
 * Drives the real forms through synthetic keys and clicks. The fixture creates the global forms
 * before a test and destroys them after it, and the helpers reach Form1 and Form2 through those
 * globals, so they work only in between. Key presses and clicks pass through WindowOf, which turns
 * a widget into the native window that receives the event. ChooseFile, CancelDialog and
 * AnswerFootprint send nothing themselves: they return steps that act once they are called with
 * the open modal.
 */
#include "gui_fixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/forms.h"

namespace ferrovane::test {

bool PlatformHasFonts() { return !QFontDatabase::families().isEmpty(); }

void GuiTest::SetUp() {
  CreateForms();
  Form1->show();
  // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
}

void GuiTest::TearDown() {
  // Modals go first, while the forms still exist.
  ModalScript::CloseAllModals();
  DestroyForms();
}

namespace {

QWindow* WindowOf(QWidget* widget) {
  QWindow* window = widget->window()->windowHandle();
  EXPECT_NE(window, nullptr) << widget->objectName().toStdString() << " has no window";
  return window;
}

}  // namespace

void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(WindowOf(window), key, modifiers);
}

void TypeText(QWidget* window, const QString& text) {
  for (const QChar c : text) QTest::keyClick(WindowOf(window), c.toLatin1());
}

void ClickAt(QWidget* window, QPoint position) {
  QTest::mouseClick(WindowOf(window), Qt::LeftButton, Qt::NoModifier, position);
}

// For a control 80 by 24 placed at (100, 40) in its window, the centre (39, 11) maps to (139, 51).
void ClickOn(QWidget* control) {
  ClickAt(control->window(), control->mapTo(control->window(), control->rect().center()));
}

void CloseBox(QWidget* window) { WindowOf(window)->close(); }

void ChooseFromMenu(QMenu* menu, QAction* item) {
  const QRect title = Form1->MainMenu1->actionGeometry(menu->menuAction());
  ClickAt(Form1, Form1->MainMenu1->mapTo(Form1, title.center()));
  // The popup is a window of its own, so the item's click must wait for it and uses the menu's
  // coordinates. On a timeout only this function returns; the caller goes on.
  ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << "the menu did not open";
  ClickAt(menu, menu->actionGeometry(item).center());
}

ModalScript::Step ChooseFile(const std::string& path) {
  // The path is captured by value because the step may outlive the caller's string.
  return [path](QWidget* modal) {
    ASSERT_NE(qobject_cast<QFileDialog*>(modal), nullptr)
        << "expected a file dialog, got " << modal->objectName().toStdString();
    // The name field has the focus and may hold the name offered.
    PressKey(modal, Qt::Key_A, Qt::ControlModifier);
    TypeText(modal, QString::fromStdString(path));
    PressKey(modal, Qt::Key_Return);
  };
}

ModalScript::Step CancelDialog() {
  return [](QWidget* modal) { PressKey(modal, Qt::Key_Escape); };
}

const char* NameOf(Answer how) {
  switch (how) {
    case Answer::Ok:
      return "OK";
    case Answer::Enter:
      return "Enter";
    case Answer::Stop:
      return "Stop";
    case Answer::CloseBox:
      return "the close box";
    case Answer::TabEnter:
      return "Tab, Enter";
    case Answer::TabSpace:
      return "Tab, Space";
    case Answer::TabTabEnter:
      return "Tab, Tab, Enter";
  }
  return "?";
}

ModalScript::Step AnswerFootprint(const QString& text, Answer how) {
  return [text, how](QWidget* modal) {
    ASSERT_EQ(modal, Form2) << "got " << modal->objectName().toStdString() << " "
                            << modal->windowTitle().toStdString();
    // Typing comes before any Tab, which would move the focus off the field.
    TypeText(Form2, text);
    switch (how) {
      case Answer::Ok:
        ClickOn(Form2->Button1);
        break;
      case Answer::Enter:
        PressKey(Form2, Qt::Key_Return);
        break;
      case Answer::Stop:
        ClickOn(Form2->Button2);
        break;
      case Answer::CloseBox:
        CloseBox(Form2);
        break;
      case Answer::TabEnter:
      case Answer::TabSpace:
        PressKey(Form2, Qt::Key_Tab);
        PressKey(Form2, how == Answer::TabEnter ? Qt::Key_Return : Qt::Key_Space);
        break;
      case Answer::TabTabEnter:
        PressKey(Form2, Qt::Key_Tab);
        PressKey(Form2, Qt::Key_Tab);
        PressKey(Form2, Qt::Key_Return);
        break;
    }
  };
}

}  // namespace ferrovane::test
