#include "ui/Unit3.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "ferrovane/version.h"
#include "ui/dialog_keys.h"
#include "ui/window_design.h"

TAboutBox* AboutBox = nullptr;

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(left, top);
  label->adjustSize();
  return label;
}

}  // namespace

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
}

void TAboutBox::showEvent(QShowEvent* event) {
  // Centred on the screen each time it is shown.
  if (const QScreen* screen = this->screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  QDialog::showEvent(event);
}
