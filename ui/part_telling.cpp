#include "ui/part_telling.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QtGlobal>

#include "ui/accessible_interfaces.h"

namespace ferrovane::ui {

namespace {

QString Lines(const QString& pins, const QString& fit) {
  QStringList lines;
  for (const QString& line : {pins, fit})
    if (!line.isEmpty()) lines << line;
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Qt 6.8's bridge sends a description's new text with its change, and Orca
// 48 speaks a description change of the object with the focus: lines in the
// description would be spoken for every letter typed. And Orca 48 keeps a
// description it has read for two seconds, so a question that follows an
// answer at once would be told the part before. So the lines are the help
// text, which the bridge reads when asked and tells no change of, and which
// Orca speaks as the edit field takes the focus, after the question, and in
// "where am I"; the description stays empty. The settled fit is an
// announcement.
PartTelling::PartTelling(QComboBox* comboBox) : comboBox_(comboBox) {}

void PartTelling::Tell(const QString& pins, const QString& fit) {
  const QString lines = Lines(pins, fit);
  comboBox_->setWhatsThis(lines);
  comboBox_->lineEdit()->setWhatsThis(lines);
}

void PartTelling::Say(const QString& fit) {
  QAccessibleAnnouncementEvent announcement(comboBox_, fit);
  QAccessible::updateAccessibility(&announcement);
}

#else

// Qt 6.4's bridge sends a description change without its text, and Orca 43
// speaks none of a combo box's: the description holds both lines, for
// "where am I", and changes as the text does. The settled fit is said by a
// notification shown, which Orca speaks wherever the focus is.
PartTelling::PartTelling(QComboBox* comboBox)
    : comboBox_(comboBox), notice_(new SpokenNotice(comboBox)) {
  notice_->setObjectName(QStringLiteral("FitNotice"));
}

void PartTelling::Tell(const QString& pins, const QString& fit) {
  const QString description = Lines(pins, fit);
  // Setting a description tells assistive technology it changed, so only a
  // change is set. The edit field, which has the focus on the combo box's
  // behalf, tells the same.
  if (comboBox_->accessibleDescription() == description) return;
  comboBox_->setAccessibleDescription(description);
  comboBox_->lineEdit()->setAccessibleDescription(description);
}

void PartTelling::Say(const QString& fit) { notice_->Say(fit); }

#endif

}  // namespace ferrovane::ui
