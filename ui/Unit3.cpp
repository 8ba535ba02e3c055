/*
 * Builds an about box from fixed coordinates, then pushes the layout downward where the texts need
 * more room than the design gives them. The constructor creates the labels on the panel, sets the
 * geometry and calls FitTexts last, because FitTexts measures against those positions and sizes.
 * Each showing then recentres the window in showEvent.
 */
#include "ui/Unit3.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "ferrovane/version.h"
#include "ui/dialog_keys.h"
#include "ui/window_design.h"

TAboutBox* AboutBox = nullptr;

namespace {

// No layout manages these labels, so adjustSize gives each one the size of its text; WrapTo later
// measures growth from that height.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(left, top);
  label->adjustSize();
  return label;
}

}  // namespace

// Panel1 is the parent passed to the labels, so the class must declare it before them: members are
// initialised in declaration order.
TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Panel1(new QFrame(this)),
      ProgramIcon(new QLabel(Panel1)),
      ProductName(
          MakeLabel(Panel1, "ProductName", tr("Ferrovane Autotrax Netlist Converter"), 88, 16)),
      Version(MakeLabel(Panel1, "Version",
                        tr("Version: %1").arg(QString::fromLatin1(ferrovane::kVersion)), 88, 40)),
      Copyright(MakeLabel(Panel1, "Copyright", tr("Copyright \u00A9 2026 the Ferrovane developers"),
                          8, 80)),
      Comments(new QLabel(tr("Converts PADS PCB netlists into Protel Autotrax netlists."), Panel1)),
      OKButton(new QPushButton(tr("OK"), this)) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("About"));
  ferrovane::ui::UseDesignedFont(this);
  setFixedSize(298, 198);

  Panel1->setObjectName(QStringLiteral("Panel1"));
  // A lowered outer and a raised inner bevel.
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setGeometry(8, 8, 281, 145);
  Panel1->setAccessibleName(tr("About Ferrovane"));

  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/ferrovane/ferrovane.xpm")));
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setGeometry(8, 8, 65, 57);
  ProgramIcon->setAccessibleName(tr("Ferrovane's icon"));

  Comments->setObjectName(QStringLiteral("Comments"));
  Comments->setWordWrap(true);
  Comments->setGeometry(16, 104, 159, 26);

  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(111, 164, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, [this] { done(ferrovane::ui::mrOk); });
  // Only OK and the close box end a showing.
  ferrovane::ui::KeepOpenOnEscape(this);
  FitTexts();
}

namespace {

// Wraps a label whose text is wider than `width`; answers how much taller
// it has grown.
int WrapTo(QLabel* label, int width) {
  const int before = label->height();
  if (label->sizeHint().width() > width) {
    label->setWordWrap(true);
    label->resize(width, label->heightForWidth(width));
  }
  // Never negative, so a label that ends up shorter does not pull the ones below it upward.
  return std::max(label->height() - before, 0);
}

void MoveDown(QWidget* widget, int by) { widget->move(widget->x(), widget->y() + by); }

}  // namespace

void TAboutBox::FitTexts() {
  if (!ferrovane::ui::TextsAreMeasured()) return;
  constexpr int kMargin = 8;
  // The room right of the icon: 281 - 88 - 8 = 185 pixels.
  const int beside = Panel1->width() - ProductName->x() - kMargin;
  int grown = WrapTo(ProductName, beside);
  MoveDown(Version, grown);
  grown += WrapTo(Version, beside);
  MoveDown(Copyright, grown);
  grown += WrapTo(Copyright, Panel1->width() - 2 * kMargin);
  MoveDown(Comments, grown);
  // The comment wraps in its designed box; a longer one takes the panel's
  // width, and as many lines as it needs.
  if (Comments->heightForWidth(Comments->width()) > Comments->height()) {
    // Keeps the left margin on the right as well: 281 - 2 * 16 = 249 pixels instead of 159.
    const int width = Panel1->width() - 2 * Comments->x();
    const int height = Comments->heightForWidth(width);
    grown += std::max(height - Comments->height(), 0);
    Comments->resize(width, std::max(height, Comments->height()));
  }
  if (grown == 0) return;
  Panel1->resize(Panel1->width(), Panel1->height() + grown);
  MoveDown(OKButton, grown);
  // The fixed size must be set anew, since a plain resize would be held to the old one.
  setFixedSize(width(), height() + grown);
}

void TAboutBox::showEvent(QShowEvent* event) {
  // Centred on the screen each time it is shown.
  if (const QScreen* screen = this->screen()) {
    // move() places the corner of the window frame, so the frame is centred, not the client area.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  QDialog::showEvent(event);
}
