#include "ui/part_telling.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QtGlobal>

#include "ui/accessible_interfaces.h"

namespace ferrovane::ui {

namespace {

// The combo box and its edit field, which has the focus on its behalf, tell
// the same. Setting a description tells assistive technology it changed, so
// only a change is set.
void SetDescription(QComboBox* comboBox, const QString& description) {
  if (comboBox->accessibleDescription() == description) return;
  comboBox->setAccessibleDescription(description);
  comboBox->lineEdit()->setAccessibleDescription(description);
}

}  // namespace

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Qt 6.8's bridge sends a description's new text with its change, and Orca
// 48 speaks a description change of the object with the focus: a fit in the
// description would be spoken for every letter typed. So the description
// holds the pins line alone, which changes only from one question to the
// next, while the dialog is hidden. The fit is the help text, which the
// bridge reads when asked and tells no change of, and which Orca speaks as
// the edit field takes the focus, after the question, and in "where am I".
// The settled fit is an announcement.
PartTelling::PartTelling(QComboBox* comboBox) : comboBox_(comboBox) {}

void PartTelling::Tell(const QString& pins, const QString& fit) {
  SetDescription(comboBox_, pins);
  comboBox_->setWhatsThis(fit);
  comboBox_->lineEdit()->setWhatsThis(fit);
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
  QStringList lines;
  for (const QString& line : {pins, fit})
    if (!line.isEmpty()) lines << line;
  SetDescription(comboBox_, lines.join(QLatin1Char('\n')));
}

void PartTelling::Say(const QString& fit) { notice_->Say(fit); }

#endif

}  // namespace ferrovane::ui
