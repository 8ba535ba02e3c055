#pragma once

// What the windows tell assistive technology beyond what Qt's own
// interfaces tell: the footprint dialog's combo box by the question it
// answers, and the footprint drawing as a graphic told in words. Installed
// once, before the first window is made; Qt asks the factory for every
// object it has no interface cached for.
#include <QObject>
#include <QString>

class QComboBox;
class QWidget;

namespace ferrovane::ui {

void InstallAccessibleInterfaces();

// Has assistive technology name an editable combo box by its accessible
// name, the question it answers, with its text as the value. Called before
// anything asks about the box.
void NameByQuestion(QComboBox* comboBox);

// Tells assistive technology a change it would not hear otherwise, in words,
// without moving the focus: a notification, which a screen reader speaks as
// it shows (Orca 43 speaks no change of the description of a combo box, and
// only of the object with the focus). It belongs to `owner`.
class SpokenNotice final : public QObject {
  Q_OBJECT

 public:
  explicit SpokenNotice(QWidget* owner);

  void Say(const QString& text);
  const QString& text() const { return text_; }

 private:
  QString text_;
};

}  // namespace ferrovane::ui
