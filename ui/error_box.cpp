#include "ui/error_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <exception>

#include "platform/file_error.h"
#include "platform/io_error.h"
#include "ui/file_names.h"
#include "ui/text_codec.h"

namespace ferrovane::ui {

namespace {

// The room a window manager gives a title beside its buttons: the title's
// width in a bold font a third larger than the box's, and as much again for
// the icon and the buttons.
int WidthForCaption(const QMessageBox& box) {
  QFont font = box.font();
  font.setBold(true);
  if (font.pixelSize() > 0) {
    font.setPixelSize(font.pixelSize() * 4 / 3);
  } else {
    font.setPointSizeF(font.pointSizeF() * 4 / 3);
  }
  return 2 * QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 160;
}

// A message box sizes itself to its text; a row of fixed width under the
// text keeps it from becoming narrower than that.
void KeepWidth(QMessageBox& box, int width) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void NameIcon(QMessageBox& box) {
  auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
  if (!icon) return;
  switch (box.icon()) {
    case QMessageBox::Critical:
      icon->setAccessibleName(QStringLiteral("Error"));
      break;
    case QMessageBox::Warning:
      icon->setAccessibleName(QStringLiteral("Warning"));
      break;
    case QMessageBox::Information:
      icon->setAccessibleName(QStringLiteral("Information"));
      break;
    default:
      break;
  }
}

void ShowErrorBox(QWidget* parent, std::string_view message, const std::string& fileName) {
  QString text = ToQString(WithFullStop(message));
  if (!fileName.empty()) text += QLatin1Char('\n') + FullName(fileName);
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), text,
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("ErrorBox"));
  NameIcon(box);
  KeepWidth(box, WidthForCaption(box));
  box.exec();
}

void RunCommand(QWidget* parent, const std::function<void()>& command) {
  try {
    command();
  } catch (const FileError& error) {
    // The message as designed, told of a line where it has one; the file
    // follows on a line of its own.
    std::string message = error.what();
    if (error.line() != 0) message = "line " + std::to_string(error.line()) + ": " + message;
    ShowErrorBox(parent, message, error.fileName());
  } catch (const std::exception& error) {
    ShowErrorBox(parent, error.what());
  } catch (...) {
    ShowErrorBox(parent, "Unexpected error");
  }
}

}  // namespace ferrovane::ui
