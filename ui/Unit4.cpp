#include "ui/Unit4.h"

#include <QPushButton>
#include <QTextEdit>

#include "ui/dialog_keys.h"
#include "ui/window_design.h"

TForm4* Form4 = nullptr;

namespace {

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
};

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
  RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
  QStringList lines;
  for (const char* line : kHelpText) lines.append(QString::fromLatin1(line));
  RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));

  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(96, 280, 75, 25);
  Button1->setAutoDefault(false);
  ferrovane::ui::PressOnEnterWhenFocused(Button1);
  connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
  // Only Close and the close box end a showing.
  ferrovane::ui::KeepOpenOnEscape(this);
}

void TForm4::Button1Click() { close(); }
