#include "ui/accessible_interfaces.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QWidget>

#include "ui/footprint_view.h"

namespace ferrovane::ui {

namespace {

// UI Automation tells a control's help text where AT-SPI tells its
// description: on Windows a widget without help of its own is helped by its
// description. AT-SPI has help texts of its own (Qt 6.8's bridge tells
// them), which Orca speaks beside the description.
QString HelpOf(const QWidget* widget) {
#ifdef Q_OS_WIN
  if (widget->whatsThis().isEmpty()) return widget->accessibleDescription();
#endif
  return widget->whatsThis();
}

// An editable combo box that answers a question: named by the question,
// its text the value. Qt's own interface names an editable combo box by its
// text on Linux, so a screen reader would say "DIP14" and never what is
// asked; the rest is as Qt's: the list and the edit field as children, the
// edit field the focus child, the list opened and closed by its action.
class QuestionComboBoxAccessible final : public QAccessibleWidget {
 public:
  explicit QuestionComboBoxAccessible(QComboBox* comboBox)
      : QAccessibleWidget(comboBox, QAccessible::ComboBox) {}

  int childCount() const override { return 2; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(comboBox()->view());
    if (index == 1) return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child->object() == comboBox()->view()) return 0;
    if (child->object() == comboBox()->lineEdit()) return 1;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return comboBox()->lineEdit()->rect().contains(x, y) ? child(1) : nullptr;
  }
  // The combo box has the keyboard focus on behalf of its edit field.
  QAccessibleInterface* focusChild() const override { return child(1); }

  QString text(QAccessible::Text text) const override {
    switch (text) {
      case QAccessible::Name:
        return comboBox()->accessibleName();
      case QAccessible::Value:
        return comboBox()->currentText();
      case QAccessible::Accelerator:
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
      case QAccessible::Help:
        return HelpOf(comboBox());
      default:
        return QAccessibleWidget::text(text);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = comboBox()->view()->isVisible();
    return state;
  }

  QStringList actionNames() const override { return {showMenuAction()}; }
  QString localizedActionDescription(const QString& action) const override {
    return action == showMenuAction()
               ? QCoreApplication::translate("FootprintComboBox", "Opens or closes the list")
               : QString();
  }
  void doAction(const QString& action) override {
    if (action != showMenuAction()) return;
    if (comboBox()->view()->isVisible()) {
      comboBox()->hidePopup();
    } else {
      comboBox()->showPopup();
    }
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action != showMenuAction()) return {};
    return {QKeySequence(Qt::AltModifier | Qt::Key_Down).toString(QKeySequence::NativeText)};
  }

 private:
  QComboBox* comboBox() const { return static_cast<QComboBox*>(widget()); }
};

// The footprint drawing: a graphic whose name and description say in words
// what it draws.
class FootprintViewAccessible final : public QAccessibleWidget {
 public:
  explicit FootprintViewAccessible(FootprintView* view)
      : QAccessibleWidget(view, QAccessible::Graphic) {}

  QString text(QAccessible::Text text) const override {
    if (text == QAccessible::Help) return HelpOf(widget());
    return QAccessibleWidget::text(text);
  }
};

// A notice: a notification named by its text, told as it shows. It is
// nowhere on the screen, and a window of its own, a child of the
// application's: Orca speaks a notification in a dialog after the dialog's
// title and every label in it, the question again among them.
class SpokenNoticeAccessible final : public QAccessibleObject {
 public:
  explicit SpokenNoticeAccessible(SpokenNotice* notice) : QAccessibleObject(notice) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(qApp);
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }
  QString text(QAccessible::Text text) const override {
    return text == QAccessible::Name ? notice()->text() : QString();
  }

 private:
  SpokenNotice* notice() const { return static_cast<SpokenNotice*>(object()); }
};

// The property that marks a combo box as one answering a question.
constexpr char kAnswersQuestion[] = "ferrovaneAnswersQuestion";

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* notice = qobject_cast<SpokenNotice*>(object)) return new SpokenNoticeAccessible(notice);
  if (auto* view = qobject_cast<FootprintView*>(object)) return new FootprintViewAccessible(view);
  auto* comboBox = qobject_cast<QComboBox*>(object);
  if (comboBox && comboBox->isEditable() && comboBox->property(kAnswersQuestion).toBool())
    return new QuestionComboBoxAccessible(comboBox);
  return nullptr;
}

}  // namespace

void NameByQuestion(QComboBox* comboBox) { comboBox->setProperty(kAnswersQuestion, true); }

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

SpokenNotice::SpokenNotice(QWidget* owner) : QObject(owner) {}

void SpokenNotice::Say(const QString& text) {
  text_ = text;
  // Qt's AT-SPI bridge tells a shown object as its "showing" state set.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace ferrovane::ui
