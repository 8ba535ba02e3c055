#include "ui/Unit2.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

#include "ui/dialog_keys.h"
#include "ui/prompt_text.h"
#include "ui/window_design.h"

TForm2* Form2 = nullptr;

using ferrovane::ui::IsEnter;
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

// The prompt's place: from the label's left edge to as far from the right.
constexpr int kPromptMargin = 24;

QStringView WithoutTrailingSpaces(QStringView text) {
  while (!text.isEmpty() && text.back() == QLatin1Char(' ')) text.chop(1);
  return text;
}

// The entry equal to the text ignoring case; failing that, the first equal
// once trailing spaces are dropped too, since the library's names come
// padded to twelve characters and a typed name does not. -1 when none is.
int EntryEqualTo(const QStringList& entries, const QString& text) {
  const QStringView unpadded = WithoutTrailingSpaces(text);
  int padded = -1;
  for (qsizetype i = 0; i < entries.size(); ++i) {
    if (entries[i].compare(text, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    if (padded < 0 && WithoutTrailingSpaces(entries[i]).compare(unpadded, Qt::CaseInsensitive) == 0)
      padded = static_cast<int>(i);
  }
  return padded;
}

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent),
      Label1(new QLabel(QStringLiteral("Label1"), this)),
      ComboBox1(MakeComboBox(this)),
      Button1(MakeButton(this, "Button1", "OK", 176)),
      Button2(MakeButton(this, "Button2", "Stop", 264)),
      enterRepeats_(new ferrovane::ui::EnterRepeats(this)),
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
  connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &TForm2::FollowText);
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
  prompt_ = ferrovane::ui::PromptText(question.prompt);
  ShowPrompt();
  if (exec() == mrCancel) return std::nullopt;
  return footprintList_.CurrentText();
}

void TForm2::Button1Click() { done(mrOk); }

void TForm2::Button2Click() { done(mrCancel); }

void TForm2::reject() { done(mrCancel); }

void TForm2::ComboBox1KeyPress(int key) {
  if (key == 13) done(mrOk);
}

bool TForm2::IsStaleRepeat(const QKeyEvent* event) {
  if (IsEnter(event)) return enterRepeats_->IsRepeat(event);
  if (!event->isAutoRepeat()) {
    freshKeys_.insert(event->key());
    return false;
  }
  return !freshKeys_.contains(event->key());
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (IsStaleRepeat(keyEvent)) return true;
    if (IsEnter(keyEvent)) {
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
  freshKeys_.clear();
  FollowText();
  ComboBox1->setFocus(Qt::OtherFocusReason);
  ComboBox1->lineEdit()->selectAll();
}

void TForm2::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (!prompt_.isNull()) ShowPrompt();
}

void TForm2::ShowPrompt() {
  const int room = width() - Label1->x() - kPromptMargin;
  const QFontMetrics metrics = Label1->fontMetrics();
  if (metrics.horizontalAdvance(prompt_) <= room) {
    Label1->setText(prompt_);
    Label1->setToolTip(QString());
  } else {
    Label1->setText(metrics.elidedText(prompt_, Qt::ElideMiddle, room));
    Label1->setToolTip(prompt_);
  }
  Label1->adjustSize();
}

void TForm2::FollowText() {
  const auto* model = static_cast<const QStringListModel*>(ComboBox1->model());
  const QString text = ComboBox1->currentText();
  const int entry = EntryEqualTo(model->stringList(), text);
  if (entry < 0 || entry == ComboBox1->currentIndex()) return;
  // Choosing the entry shows its text; the user's text, with its cursor and
  // selection, is put back at once.
  QLineEdit* edit = ComboBox1->lineEdit();
  const int cursor = edit->cursorPosition();
  const int selectionStart = edit->selectionStart();
  const int selectionLength = edit->selectionLength();
  ComboBox1->setCurrentIndex(entry);
  ComboBox1->setEditText(text);
  if (selectionStart >= 0) {
    edit->setSelection(selectionStart, selectionLength);
  } else {
    edit->setCursorPosition(cursor);
  }
}
