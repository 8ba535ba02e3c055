/*
 * Shows a built-in usage text in a read-only field, with the manual's location as its last line.
 * The constructor joins the constant lines and the path computed at run time once, so later
 * showings repeat the same text. Close answers a click, or Enter while it has the focus; an event
 * filter keeps Escape from ending the showing.
 */
#include "ui/Unit4.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTextEdit>

#include "ui/dialog_keys.h"
#include "ui/window_design.h"

TForm4* Form4 = nullptr;

namespace {

// Each entry becomes one line, decoded as Latin-1, so the strings must stay within that character
// set. The last entry introduces the path that the constructor appends, so new lines belong above
// it.
const char* const kHelpText[] = {
    "Ferrovane netlist Converter.",
    "",
    "This will convert a PADS PCB style netlist",
    "to a Protel Autotrax style netlist.",
    "You will be able to assign a footprint",
    "from the Autotrax component library",
    "for each component in the netlist.",
    "",
    "Usage:",
    "1) read the library.  This is usualy TRAXSTD.LIB",
    "2) If you want components in the Autotrax netlist,",
    "    check write components",
    "3) If you want nets included in the Autotrax netlist,",
    "    check write nets.",
    "4) process the netlist.",
    "5) for each component, select a package from the",
    "   pulldown menu.",
    "6) Save Footprint Map keeps the packages chosen.",
    "   Read Footprint Map before a later run, and",
    "   the components it names are not asked again.",
    "",
    "In the footprint dialog:",
    "- the footprint named is drawn with its pads;",
    "- the part's pins are told, and those the",
    "  footprint has no pad for are named in red;",
    "- Alt+P keeps only footprints with a pad",
    "  for every pin;",
    "- Alt+S gives the answer to every later part",
    "  of the same part type.",
    "After a conversion a box lists the warnings;",
    "Ctrl+C copies them.",
    "",
    "The manual tells the rest:",
};

// Where the manual was installed, found from the program's own folder: the
// packages put it beside the program on Windows, and under share/doc/
// elsewhere, wherever the prefix.
QString ManualLocation() {
  // The macro must be a quoted string, since it is joined to the "/" literal, and a path relative
  // to the program's folder. cleanPath resolves ".." by text alone: /opt/x/bin with ../share/doc/m
  // gives /opt/x/share/doc/m, whether or not that file exists.
  return QDir::toNativeSeparators(QDir::cleanPath(
      QCoreApplication::applicationDirPath() + QStringLiteral("/" FERROVANE_MANUAL_FROM_PROGRAM)));
}

}  // namespace

TForm4::TForm4(QWidget* parent)
    : QDialog(parent),
      RichEdit1(new QTextEdit(this)),
      Button1(new QPushButton(QStringLiteral("Close"), this)) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("Ferrovane help"));
  ferrovane::ui::UseDesignedFont(this);
  ferrovane::ui::SetDesignedGeometry(this, QRect(192, 107, 290, 343));

  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setGeometry(16, 16, 249, 249);
  RichEdit1->setReadOnly(true);
  RichEdit1->setAccessibleName(QStringLiteral("Help text"));
  // A line wider than the field, such as a long manual path, wraps instead of needing sideways
  // scrolling.
  RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
  QStringList lines;
  for (const char* line : kHelpText) lines.append(QString::fromLatin1(line));
  lines.append(ManualLocation());
  RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));

  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(96, 280, 75, 25);
  // Push buttons in a dialog are auto-default unless told otherwise, which would let Enter press
  // Close while the focus is elsewhere. The filter installed next gives Enter back to the focused
  // button only.
  Button1->setAutoDefault(false);
  ferrovane::ui::PressOnEnterWhenFocused(Button1);
  connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
  // Only Close and the close box end a showing.
  ferrovane::ui::KeepOpenOnEscape(this);
}

// Takes the same path as the close box, through the dialog's close event, so both end a showing
// with the same result.
void TForm4::Button1Click() { close(); }
