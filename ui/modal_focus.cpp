#include "ui/modal_focus.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <QtWidgets/private/qapplication_p.h>
#endif

namespace ferrovane::ui {

namespace {

bool IsPopup(const QWidget* widget) {
  return widget->isWindow() && widget->windowType() == Qt::Popup;
}

// A popup whose owner is hidden, or is blocked by the modal window (where
// there is one): nothing the user sees it for.
bool IsStray(const QWidget* popup, const QWidget* modal) {
  const QWidget* owner = popup->parentWidget() ? popup->parentWidget()->window() : nullptr;
  if (!owner) {
    // A completer's list has no parent; it stands for the widget it completes.
    const QWidget* focusProxy = popup->focusProxy();
    owner = focusProxy ? focusProxy->window() : nullptr;
  }
  if (!owner || !owner->isVisible()) return true;
  return modal && owner != modal && !modal->isAncestorOf(owner);
}

// Qt 6.5 made QApplication::setActiveWindow deprecated, for activateWindow(),
// which asks the window system and so tells Qt nothing here; the setting
// itself went on as QApplicationPrivate's.
void SetActiveWindow(QWidget* window) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  QApplicationPrivate::setActiveWindow(window);
#else
  QApplication::setActiveWindow(window);
#endif
}

class ModalFocus final : public QObject {
 public:
  explicit ModalFocus(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow()) return false;
    if (event->type() == QEvent::Show && widget->isModal()) CloseStrayPopups(widget);
    // A list that opens late, over the window shown after its own: closed
    // once it is shown whole, as Qt cannot close a popup in its showing.
    if (event->type() == QEvent::Show && IsPopup(widget) &&
        IsStray(widget, QApplication::activeModalWidget()))
      QTimer::singleShot(0, widget, [widget] {
        if (widget->isVisible() && IsStray(widget, QApplication::activeModalWidget()))
          widget->close();
      });
    // Once Qt has left its popup mode and moved the focus.
    if (event->type() == QEvent::Hide && IsPopup(widget))
      QTimer::singleShot(0, this, &ModalFocus::ActivateModal);
    return false;
  }

 private:
  static void CloseStrayPopups(const QWidget* modal) {
    while (QWidget* popup = QApplication::activePopupWidget()) {
      if (!IsStray(popup, modal)) return;
      popup->close();
    }
  }

  static void ActivateModal() {
    if (QApplication::activePopupWidget()) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || QApplication::activeWindow() == modal) return;
    // A dialog of the system's own (Windows' file dialogs) stands in for a
    // Qt window that is never shown: activating that one would take the
    // focus from the dialog the user sees.
    if (modal->testAttribute(Qt::WA_DontShowOnScreen)) return;
    modal->activateWindow();
    // The window system may hold the modal window focused already, and then
    // tells nothing new: Qt's own idea of the active window is set as well.
    if (QGuiApplication::focusWindow() == modal->windowHandle()) SetActiveWindow(modal);
  }
};

}  // namespace

void KeepFocusInModalWindows() {
  static ModalFocus* const installed = [] {
    auto* filter = new ModalFocus(qApp);
    qApp->installEventFilter(filter);
    return filter;
  }();
  (void)installed;
}

}  // namespace ferrovane::ui
