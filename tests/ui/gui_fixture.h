#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <ostream>
#include <string>

#include "modal_script.h"
#include "support/test_files.h"

class QAction;
class QMenu;
class QWidget;

// Lets failed expectations show Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace ferrovane::test {

// Starts the program's windows as the desktop program does, with the main
// window shown, and takes them down after each test.
class GuiTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TempDir dir;
};

// Input as the window system delivers it: every key and click goes to the
// window, and Qt hands it to the widget that has the focus or lies under the
// pointer.
// Qt's headless platform on Windows knows no fonts: texts there are neither
// measured nor drawn, so the tests of a text's width or pixels are skipped.
bool PlatformHasFonts();
inline constexpr char kNoFonts[] =
    "the headless platform knows no fonts here, so no text is measured or drawn; "
    "the real-window run shows them";

void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void TypeText(QWidget* window, const QString& text);
// A left click at a point of the window.
void ClickAt(QWidget* window, QPoint position);
// A left click on the middle of a control, sent to its window.
void ClickOn(QWidget* control);
// The window's close box, as the window manager reports it.
void CloseBox(QWidget* window);
// Opens a menu of the main window's menu bar with a click and clicks the item.
void ChooseFromMenu(QMenu* menu, QAction* item);

// Steps for a ModalScript.
// Types the path into a file dialog's name field and presses Enter.
ModalScript::Step ChooseFile(const std::string& path);
// Escape, which cancels a file dialog.
ModalScript::Step CancelDialog();
// How the footprint dialog is answered, as a person would.
enum class Answer {
  Ok,           // a click on OK
  Enter,        // Enter in the combo box
  Stop,         // a click on Stop
  CloseBox,     // the window's close box
  TabEnter,     // Tab to OK, then Enter
  TabSpace,     // Tab to OK, then Space
  TabTabEnter,  // Tab to Stop, then Enter
};
// The answer's name, for messages.
const char* NameOf(Answer how);

// Types the text over the footprint dialog's selected text, then answers
// `how`. An empty text types nothing.
ModalScript::Step AnswerFootprint(const QString& text, Answer how);

}  // namespace ferrovane::test
