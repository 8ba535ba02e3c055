#include "ui/Unit2.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "ui/dialog_keys.h"
#include "ui/text_codec.h"
#include "ui/window_design.h"

TForm2* Form2 = nullptr;

using ferrovane::ui::mrCancel;
using ferrovane::ui::mrOk;

namespace {

QComboBox* MakeComboBox(QWidget* parent) {
  auto* comboBox = new QComboBox(parent);
  comboBox->setObjectName(QStringLiteral("ComboBox1"));
  comboBox->setEditable(true);
  // Entries stay in the order they were added; typed text is never added.
  comboBox->setInsertPolicy(QComboBox::NoInsert);
  comboBox->setDuplicatesEnabled(true);
  comboBox->setCompleter(nullptr);
  // A library may hold 100 000 names: never measure them all for a size.
  comboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  auto* view = new QListView(comboBox);
  view->setUniformItemSizes(true);
  comboBox->setView(view);
  comboBox->setGeometry(24, 72, 145, 21);
  return comboBox;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(left, 72, 75, 25);
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent),
      Label1(new QLabel(QStringLiteral("Label1"), this)),
      ComboBox1(MakeComboBox(this)),
      Button1(MakeButton(this, "Button1", "OK", 176)),
      Button2(MakeButton(this, "Button2", "Stop", 264)),
      footprintList_(ComboBox1) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Ferrovane - footprint selection"));
  ferrovane::ui::UseDesignedFont(this);
  ferrovane::ui::SetDesignedGeometry(this, QRect(192, 107, 414, 362));
  Label1->setObjectName(QStringLiteral("Label1"));
  // The prompt holds a line of the netlist, shown as it is.
  Label1->setTextFormat(Qt::PlainText);
  Label1->move(24, 40);
  Label1->adjustSize();
  ComboBox1->setEditText(QStringLiteral("ComboBox1"));
  // Keys reach the combo box itself when it has the focus; tests and input
  // methods may also send them to its edit field, and the opened list takes
  // them while it is shown.
  ComboBox1->installEventFilter(this);
  ComboBox1->lineEdit()->installEventFilter(this);
  ComboBox1->view()->installEventFilter(this);
  ferrovane::ui::PressOnEnterWhenFocused(Button1);
  ferrovane::ui::PressOnEnterWhenFocused(Button2);
  // No button is the cancel button, so Escape does nothing.
  ferrovane::ui::KeepOpenOnEscape(this);
  setTabOrder(ComboBox1, Button1);
  setTabOrder(Button1, Button2);
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
}

std::optional<std::string> TForm2::ChooseFootprint(const ferrovane::FootprintQuestion& question) {
  Label1->setText(ferrovane::ui::ToQString(question.prompt));
  Label1->adjustSize();
  if (exec() == mrCancel) return std::nullopt;
  return footprintList_.CurrentText();
}

void TForm2::Button1Click() { done(mrOk); }

void TForm2::Button2Click() { done(mrCancel); }

void TForm2::reject() { done(mrCancel); }

void TForm2::ComboBox1KeyPress(int key) {
  if (key == 13) done(mrOk);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
      if (watched == ComboBox1->view()) {
        // The opened list takes the highlighted entry first; the answer
        // follows once the list has closed.
        QMetaObject::invokeMethod(
            this, [this] { ComboBox1KeyPress(13); }, Qt::QueuedConnection);
      } else {
        ComboBox1KeyPress(13);
      }
    }
  }
  // The key goes on to the combo box unchanged.
  return QDialog::eventFilter(watched, event);
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ComboBox1->setFocus(Qt::OtherFocusReason);
  ComboBox1->lineEdit()->selectAll();
}
