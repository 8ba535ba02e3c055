#include "ui/Unit2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>

#include "conversion/autotrax_writer.h"
#include "ui/accessible_interfaces.h"
#include "ui/dialog_keys.h"
#include "ui/footprint_view.h"
#include "ui/part_telling.h"
#include "ui/pin_summary.h"
#include "ui/prompt_text.h"
#include "ui/text_codec.h"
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
  view->setAccessibleName(TForm2::tr("Footprints"));
  comboBox->setView(view);
  comboBox->setGeometry(24, 72, 145, 21);
  // Told by the question it answers, once there is one.
  ferrovane::ui::NameByQuestion(comboBox);
  comboBox->setAccessibleName(TForm2::tr("Footprint"));
  comboBox->lineEdit()->setAccessibleName(comboBox->accessibleName());
  return comboBox;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(left, 72, 75, 25);
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

// The prompt's place: from the label's left edge to as far from the right.
constexpr int kPromptMargin = 24;
// The drawing fills the dialog below the check boxes, and grows with it.
constexpr int kDrawingTop = 184;
constexpr int kDrawingMargin = 16;

QLabel* MakeLabel(QWidget* parent, const char* name, int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->move(24, top);
  return label;
}

// The check boxes answer their access keys without taking the focus from the
// combo box, so the user types on and Enter still answers.
// Tab never reaches them, so their descriptions name their keys.
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, int top,
                        const QString& description) {
  auto* checkBox = new QCheckBox(caption, parent);
  checkBox->setObjectName(QString::fromLatin1(name));
  checkBox->setFocusPolicy(Qt::NoFocus);
  checkBox->setAccessibleDescription(description);
  checkBox->setGeometry(24, top, 366, 17);
  return checkBox;
}

// A part type as a caption shows it: "&" would mark an access key.
QString CaptionText(std::string_view text) {
  return ferrovane::ui::ToQString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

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

// The question in the user's language: the converter asks it in English, the
// component's line after its words.
QString Question(std::string_view prompt) {
  if (!prompt.starts_with(ferrovane::kPromptPrefix)) return ferrovane::ui::PromptText(prompt);
  const std::string_view line = prompt.substr(ferrovane::kPromptPrefix.size());
  //: The question above the footprint's name; %1 is the component's line of
  //: the netlist ("U1 74LS00"). The leading blank is the designed margin.
  return TForm2::tr(" Choose package for %1").arg(ferrovane::ui::PromptText(line));
}

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent),
      Label1(new QLabel(QStringLiteral("Label1"), this)),
      ComboBox1(MakeComboBox(this)),
      Button1(MakeButton(this, "Button1", tr("OK"), 176)),
      Button2(MakeButton(this, "Button2", tr("Stop"), 264)),
      Label2(MakeLabel(this, "Label2", 104)),
      Label3(MakeLabel(this, "Label3", 122)),
      CheckBox1(MakeCheckBox(this, "CheckBox1", tr("Only footprints with a &pad for every pin"),
                             140,
                             tr("Alt+P, from the footprint name: the list keeps only the "
                                "footprints with a pad for every pin of the part"))),
      CheckBox2(MakeCheckBox(this, "CheckBox2", tr("&Same for every part type"), 160,
                             tr("Alt+S, from the footprint name: this answer is given to every "
                                "later part of the part type"))),
      PaintBox1(new ferrovane::ui::FootprintView(this)),
      fitSettles_(new QTimer(this)),
      partTelling_(ComboBox1),
      enterRepeats_(new ferrovane::ui::EnterRepeats(this)),
      footprintList_(ComboBox1) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(tr("Ferrovane - footprint selection"));
  ferrovane::ui::UseDesignedFont(this);
  ferrovane::ui::SetDesignedGeometry(this, QRect(192, 107, 414, 362));
  for (QWidget* control : std::initializer_list<QWidget*>{CheckBox1, CheckBox2})
    ferrovane::ui::WidenToText(control);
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
  ferrovane::ui::PressOnEnterWhenFocused(Button1, enterRepeats_);
  ferrovane::ui::PressOnEnterWhenFocused(Button2, enterRepeats_);
  // No button is the cancel button, so Escape does nothing.
  ferrovane::ui::KeepOpenOnEscape(this);
  setTabOrder(ComboBox1, Button1);
  setTabOrder(Button1, Button2);
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);

  QPalette red = Label3->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Label3->setPalette(red);
  CheckBox2->setEnabled(false);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  // Half a second after the last change: every letter typed is not told.
  fitSettles_->setSingleShot(true);
  fitSettles_->setInterval(500);
  connect(fitSettles_, &QTimer::timeout, this, &TForm2::SayFit);
  connect(CheckBox1, &QCheckBox::toggled, this, &TForm2::FilterList);
  connect(ComboBox1, &QComboBox::editTextChanged, this, &TForm2::ShowFootprint);
  connect(ComboBox1, &QComboBox::highlighted, this, [this](int row) {
    highlighted_ = row;
    ShowFootprint();
  });
}

void TForm2::BeginConversion() { sameAnswers_.clear(); }

std::optional<std::string> TForm2::ChooseFootprint(const ferrovane::FootprintQuestion& question) {
  if (const auto same = sameAnswers_.find(question.partType); same != sameAnswers_.end())
    return same->second;
  prompt_ = Question(question.prompt);
  ShowPrompt();
  ShowPart(question);
  const int result = exec();
  const bool forEveryAlike = CheckBox2->isChecked();
  ForgetPart();
  if (result == mrCancel) return std::nullopt;
  std::string answer = footprintList_.CurrentText();
  if (forEveryAlike) sameAnswers_.emplace(question.partType, answer);
  return answer;
}

void TForm2::ShowPart(const ferrovane::FootprintQuestion& question) {
  designator_ = question.designator;
  if (question.pins) {
    pins_ = *question.pins;
    Label2->setText(ferrovane::ui::PinsLine(designator_, *pins_));
  } else {
    pins_.reset();
    Label2->setText(QString());
  }
  Label2->adjustSize();
  //: %1 is the part type, as the netlist names it ("74LS161").
  CheckBox2->setText(tr("&Same for every %1").arg(CaptionText(question.partType)));
  ferrovane::ui::WidenToText(CheckBox2);
  CheckBox2->setEnabled(true);
  const QString asked = prompt_.trimmed();
  Label1->setAccessibleName(asked);
  ComboBox1->setAccessibleName(asked);
  ComboBox1->lineEdit()->setAccessibleName(asked);
  PaintBox1->SetUsedPins(
      pins_ ? std::optional(std::set<std::string, std::less<>>(pins_->begin(), pins_->end()))
            : std::nullopt);
  FilterList();
  ShowFootprint();
}

void TForm2::ForgetPart() {
  pins_.reset();
  designator_.clear();
  // Set, not cleared: QLabel::clear() tells assistive technology nothing,
  // and a screen reader would go on reading the text it had.
  Label2->setText(QString());
  CheckBox2->setChecked(false);
  CheckBox2->setText(tr("&Same for every part type"));
  CheckBox2->setEnabled(false);
  PaintBox1->SetUsedPins(std::nullopt);
  FilterList();
  TellPart();
  fitSettles_->stop();
}

void TForm2::ShowFootprint() {
  const QString text = highlighted_ >= 0 && ComboBox1->view()->isVisible()
                           ? ComboBox1->itemText(highlighted_)
                           : ComboBox1->currentText();
  // The name as the converter writes it for this text.
  const QString name =
      ferrovane::ui::ToQString(ferrovane::FootprintName(ferrovane::ui::ToBytes(text)));
  QString missingPads;
  fit_.clear();
  const ferrovane::FootprintEntry* entry =
      name.isEmpty() ? nullptr : footprintList_.EntryNamed(ferrovane::ui::ToBytes(name));
  if (name.isEmpty()) {
    PaintBox1->ShowMessage(QString());
  } else if (!entry) {
    fit_ = tr("%1 is in no library read").arg(name);
    PaintBox1->ShowMessage(fit_);
  } else if (!entry->footprint) {
    fit_ = (entry->fromIndex ? tr("The drawing of %1 could not be read")
                             : tr("There is no drawing of %1: its library holds names only"))
               .arg(name);
    PaintBox1->ShowMessage(fit_);
  } else {
    PaintBox1->ShowFootprint(entry->footprint);
    if (pins_) {
      missingPads = ferrovane::ui::MissingPadsLine(*pins_, *entry->footprint);
      fit_ = missingPads.isEmpty() ? tr("%1 has a pad for every pin").arg(name) : missingPads;
    }
  }
  Label3->setText(missingPads);
  Label3->adjustSize();
  TellPart();
  // Told again only once the text settles, and only where it changed.
  if (fit_ != toldFit_) {
    fitSettles_->start();
  } else {
    fitSettles_->stop();
  }
}

void TForm2::SayFit() {
  if (fit_ == toldFit_) return;
  toldFit_ = fit_;
  if (!fit_.isEmpty()) partTelling_.Say(fit_);
}

void TForm2::TellPart() { partTelling_.Tell(Label2->text(), fit_); }

void TForm2::FilterList() {
  if (!CheckBox1->isChecked() || !pins_) {
    footprintList_.ShowOnly(nullptr);
    return;
  }
  footprintList_.ShowOnly([pins = *pins_](const ferrovane::FootprintEntry& entry) {
    return entry.footprint && ferrovane::ui::HasPadForEveryPin(*entry.footprint, pins);
  });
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
  if (watched == ComboBox1->view() && event->type() == QEvent::Hide) {
    // The list closed: the text names the footprint again.
    highlighted_ = -1;
    ShowFootprint();
  }
  if (event->type() == QEvent::KeyRelease && ferrovane::ui::kAnswerOnEnterRelease) {
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (IsEnter(keyEvent) && !keyEvent->isAutoRepeat() && enterPressed_) {
      enterPressed_ = false;
      ComboBox1KeyPress(13);
    }
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (IsStaleRepeat(keyEvent)) return true;
    if (IsEnter(keyEvent) && ferrovane::ui::kAnswerOnEnterRelease) {
      // The opened list still takes the highlighted entry on the press.
      enterPressed_ = true;
    } else if (IsEnter(keyEvent)) {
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
  enterPressed_ = false;
  highlighted_ = -1;
  CheckBox2->setChecked(false);
  ShowFootprint();
  // The fit is told with the question, where the question is read.
  toldFit_ = fit_;
  fitSettles_->stop();
  FollowText();
  ComboBox1->setFocus(Qt::OtherFocusReason);
  ComboBox1->lineEdit()->selectAll();
}

void TForm2::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PaintBox1->setGeometry(24, kDrawingTop, std::max(width() - 24 - kDrawingMargin, 0),
                         std::max(height() - kDrawingTop - kDrawingMargin, 0));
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
