/*
 * Creates and destroys the desktop program's forms around each GUI test, and makes the steps with
 * which a ModalScript answers dialogs. A step keeps copies of its arguments and gets the modal
 * widget when it runs; it first checks that the widget is of the expected kind, then types, clicks
 * or closes.
 */
#include "tests/gui_fixture.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/forms.h"

namespace ferrovane::test {

void GuiTest::SetUp() {
  CreateForms();
  Form1->show();
}

void GuiTest::TearDown() {
  // A dialog still open after a failed test is closed before the forms go.
  ModalScript::CloseAllModals();
  DestroyForms();
}

ModalScript::Step ChooseFile(const std::string& path) {
  return [path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << "expected a file dialog, got " << modal->objectName().toStdString();
    // Typed into the name field, as a user would.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(path));
    // QFileDialog declares accept() protected, so the call goes through QDialog, where it is
    // public; being virtual, it still runs the file dialog's version.
    static_cast<QDialog*>(dialog)->accept();  // the dialog's own accept, as its Open button
  };
}

ModalScript::Step CancelDialog() {
  return [](QWidget* modal) {
    auto* dialog = qobject_cast<QDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
  };
}

ModalScript::Step AnswerFootprint(const QString& text, const std::string& how) {
  return [text, how](QWidget* modal) {
    ASSERT_EQ(modal, Form2) << "got " << modal->objectName().toStdString() << " "
                            << modal->windowTitle().toStdString();
    Form2->ComboBox1->setEditText(text);
    if (how == "ok") {
      Form2->Button1->click();
    } else if (how == "enter") {
      QTest::keyClick(Form2->ComboBox1->lineEdit(), Qt::Key_Return);
    } else if (how == "stop") {
      Form2->Button2->click();
    } else {
      Form2->close();
    }
  };
}

}  // namespace ferrovane::test
