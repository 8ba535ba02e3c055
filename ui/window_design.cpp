#include "ui/window_design.h"

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QObject>
#include <QWidget>

namespace ferrovane::ui {

namespace {

// Takes the frame off the designed size when the window is first shown,
// since only then does the window system say how large the frame is.
class OuterSizeKeeper final : public QObject {
 public:
  OuterSizeKeeper(QWidget* window, const QRect& outer) : QObject(window), outer_(outer) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* window = static_cast<QWidget*>(watched);
      const QRect frame = window->frameGeometry();
      const QRect client = window->geometry();
      const int frameWidth = frame.width() - client.width();
      const int frameHeight = frame.height() - client.height();
      if (frameWidth > 0 || frameHeight > 0)
        window->resize(outer_.width() - frameWidth, outer_.height() - frameHeight);
      window->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }

 private:
  QRect outer_;
};

}  // namespace

void UseDesignedFont(QWidget* window) {
  // Where "MS Sans Serif" is missing, fonts of about its width come first,
  // so the designed texts fit their places.
  static const bool substituted = [] {
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
         QStringLiteral("Arimo"), QStringLiteral("Arial")});
    return true;
  }();
  (void)substituted;
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  window->setFont(font);
}

void SetDesignedGeometry(QWidget* window, const QRect& outer) {
  window->move(outer.topLeft());
  window->resize(outer.size());
  window->installEventFilter(new OuterSizeKeeper(window, outer));
}

bool TextsAreMeasured() { return !QFontDatabase::families().isEmpty(); }

void WidenToText(QWidget* control) {
  if (!TextsAreMeasured()) return;
  const int wanted = control->sizeHint().width();
  if (wanted > control->width()) control->resize(wanted, control->height());
}

}  // namespace ferrovane::ui
