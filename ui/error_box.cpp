#include "ui/error_box.h"

#include <QMessageBox>
#include <exception>

#include "platform/io_error.h"
#include "ui/text_codec.h"

namespace ferrovane::ui {

void ShowErrorBox(QWidget* parent, std::string_view message) {
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
                  ToQString(WithFullStop(message)), QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("ErrorBox"));
  box.exec();
}

void RunCommand(QWidget* parent, const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& error) {
    ShowErrorBox(parent, error.what());
  } catch (...) {
    ShowErrorBox(parent, "Unexpected error");
  }
}

}  // namespace ferrovane::ui
