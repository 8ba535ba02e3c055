#include "ui/warnings_box.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QShortcut>
#include <algorithm>

#include "ui/error_box.h"
#include "ui/translations.h"
#include "ui/warning_words.h"

namespace ferrovane::ui {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(WarningsBox)
};

// "and 3 more." after the shown ones, when some are not.
QString NotShown(std::size_t total, std::size_t shown) {
  if (total <= shown) return QString();
  return Words::tr("\n\nand %Ln more.", "", PluralCount(total - shown));
}

}  // namespace

void SourceWarnings::Report(const SourceDiagnostic& diagnostic) {
  ++total_;
  // Reports of the whole source come first; the rest by line, the earlier
  // of two on the same line first. Reports come mostly in line order, but
  // some only at the end of the source.
  const auto at = std::upper_bound(
      first_.begin(), first_.end(), diagnostic.line,
      [](std::size_t line, const SourceDiagnostic& shown) { return line < shown.line; });
  if (at == first_.end() && first_.size() == kShown) return;
  first_.insert(at, diagnostic);
  if (first_.size() > kShown) first_.pop_back();
}

QString SourceWarnings::Text() const {
  QString text = Words::tr("The source drew %Ln warnings:\n", "", PluralCount(total_));
  for (const auto& shown : first_) {
    text += QLatin1Char('\n');
    if (shown.line != 0) text += Words::tr("line %1: ").arg(shown.line);
    text += SourceWarningText(shown);
  }
  return text + NotShown(total_, first_.size());
}

namespace {

void ShowWarningsBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Information, QString::fromLatin1(kApplicationTitle), text,
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("WarningsBox"));
  NameIcon(box);
  // Source lines and footprint names may hold "<" and "&": never rich text.
  box.setTextFormat(Qt::PlainText);
  // The lines named are what the user goes to fix: they can be selected,
  // and Ctrl+C copies the whole text, on every system.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  auto* copy = new QShortcut(QKeySequence::Copy, &box);
  QObject::connect(copy, &QShortcut::activated, &box,
                   [text] { QGuiApplication::clipboard()->setText(text); });
  box.exec();
}

}  // namespace

void ShowSourceWarnings(QWidget* parent, const SourceWarnings& warnings) {
  if (warnings.total() == 0) return;
  ShowWarningsBox(parent, warnings.Text());
}

void LibraryWarningList::Report(const LibraryWarning& warning) {
  ++total_;
  if (first_.size() < kShown) first_.push_back(warning);
}

QString LibraryWarningList::Text() const {
  QString text = Words::tr("The library drew %Ln warnings:\n", "", PluralCount(total_));
  for (const auto& shown : first_) text += QLatin1Char('\n') + LibraryWarningText(shown);
  return text + NotShown(total_, first_.size());
}

void ShowLibraryWarnings(QWidget* parent, const LibraryWarningList& warnings) {
  if (warnings.total() == 0) return;
  ShowWarningsBox(parent, warnings.Text());
}

}  // namespace ferrovane::ui
