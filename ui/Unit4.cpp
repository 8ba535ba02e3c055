/*
 * Fills a fixed-size dialog with the help text and one button to close it. Everything happens in
 * the constructor: it translates the paragraphs of a constant table, joins them with blank lines,
 * adds the manual's path as the last line and puts the result into a read-only field. After that
 * the window only waits for its button, whose click leads through a slot to close().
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

// The help text, a translatable paragraph each; the lines keep the breaks
// of the designed window.
const char* const kHelpText[] = {
    QT_TRANSLATE_NOOP("TForm4", "Ferrovane netlist Converter."),
    QT_TRANSLATE_NOOP("TForm4",
                      "This will convert a PADS PCB style netlist\n"
                      "to a Protel Autotrax style netlist.\n"
                      "You will be able to assign a footprint\n"
                      "from the Autotrax component library\n"
                      "for each component in the netlist."),
    QT_TRANSLATE_NOOP("TForm4",
                      "Usage:\n"
                      "1) read the library.  This is usualy TRAXSTD.LIB\n"
                      "2) If you want components in the Autotrax netlist,\n"
                      "    check write components\n"
                      "3) If you want nets included in the Autotrax netlist,\n"
                      "    check write nets.\n"
                      "4) process the netlist.\n"
                      "5) for each component, select a package from the\n"
                      "   pulldown menu.\n"
                      "6) Save Footprint Map keeps the packages chosen.\n"
                      "   Read Footprint Map before a later run, and\n"
                      "   the components it names are not asked again."),
    QT_TRANSLATE_NOOP("TForm4",
                      "In the footprint dialog:\n"
                      "- the footprint named is drawn with its pads;\n"
                      "- the part's pins are told, and those the\n"
                      "  footprint has no pad for are named in red;\n"
                      "- Alt+P keeps only footprints with a pad\n"
                      "  for every pin;\n"
                      "- Alt+S gives the answer to every later part\n"
                      "  of the same part type.\n"
                      "After a conversion a box lists the warnings;\n"
                      "Ctrl+C copies them."),
    QT_TRANSLATE_NOOP("TForm4", "The manual tells the rest:"),
};

// Where the manual was installed, found from the program's own folder: the
// packages put it beside the program on Windows, and under share/doc/
// elsewhere, wherever the prefix.
QString ManualLocation() {
  // The macro must be a string literal, since the compiler joins it to the "/". cleanPath folds
  // any ".." steps, so that "/usr/bin/../share" reads "/usr/share"; it works with forward slashes,
  // so the native separators come last.
  return QDir::toNativeSeparators(QDir::cleanPath(
      QCoreApplication::applicationDirPath() + QStringLiteral("/" FERROVANE_MANUAL_FROM_PROGRAM)));
}

}  // namespace

TForm4::TForm4(QWidget* parent)
    : QDialog(parent), RichEdit1(new QTextEdit(this)), Button1(new QPushButton(tr("Close"), this)) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(tr("Ferrovane help"));
  ferrovane::ui::UseDesignedFont(this);
  ferrovane::ui::SetDesignedGeometry(this, QRect(192, 107, 290, 343));

  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setGeometry(16, 16, 249, 249);
  // Read-only text can still be selected with the mouse and copied, the manual's path included.
  RichEdit1->setReadOnly(true);
  RichEdit1->setAccessibleName(tr("Help text"));
  RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
  QStringList paragraphs;
  // The lookup uses the class's own context, so the table must mark its texts with "TForm4", or
  // they stay untranslated. It is done once, for the language in force when the window is made.
  for (const char* paragraph : kHelpText) paragraphs.append(tr(paragraph));
  // The last paragraph leads into the manual's place, on the next line.
  RichEdit1->setPlainText(paragraphs.join(QStringLiteral("\n\n")) + QLatin1Char('\n') +
                          ManualLocation());

  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(96, 280, 75, 25);
  // A push button in a QDialog is an auto-default one unless told otherwise, and Enter would then
  // press Close while the focus is in the text.
  Button1->setAutoDefault(false);
  ferrovane::ui::PressOnEnterWhenFocused(Button1);
  connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
  // Only Close and the close box end a showing.
  ferrovane::ui::KeepOpenOnEscape(this);
}

// Takes the same way as the close box, through a close event.
void TForm4::Button1Click() { close(); }
