#include "ui/menu_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>

namespace ferrovane::ui {

namespace {

// Qt's menu bar follows Alt alone only where the style says the platform
// does; the styles of other systems say no.
class AltKeyNavigationStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// F10 does what Alt alone does. The menu bar has no call of its own for
// keyboard mode, so it is told of an Alt press and release as its window
// would pass them on. (A key event of the Alt key itself reports its
// modifiers with Alt's own flipped: no modifier given reads as Alt held.)
void PressAltAlone(QMenuBar* menuBar) {
  QWidget* window = menuBar->parentWidget();
  QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &override);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
  QCoreApplication::sendEvent(window, &release);
}

}  // namespace

void UseMenuBarKeys(QMenuBar* menuBar) {
  auto* style = new AltKeyNavigationStyle;
  style->setParent(menuBar);
  menuBar->setStyle(style);
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), menuBar->parentWidget());
  f10->setContext(Qt::WindowShortcut);
  QObject::connect(f10, &QShortcut::activated, menuBar, [menuBar] { PressAltAlone(menuBar); });
}

}  // namespace ferrovane::ui
