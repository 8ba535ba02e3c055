#include "ui/error_box.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <exception>

#include "conversion/convert_netlist_files.h"
#include "conversion/footprint_map.h"
#include "library/library_error.h"
#include "platform/file_error.h"
#include "platform/io_error.h"
#include "platform/line_splitter.h"
#include "ui/file_names.h"
#include "ui/text_codec.h"

namespace ferrovane::ui {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(ErrorBox)
};

// The run-time library's message for an I/O code, in the user's language.
QString IoMessageText(const IoError& error) {
  switch (error.code()) {
    case io_code::kFileNotFound:
      return Words::tr("File not found");
    case io_code::kInvalidFilename:
      return Words::tr("Invalid filename");
    case io_code::kTooManyOpenFiles:
      return Words::tr("Too many open files");
    case io_code::kFileAccessDenied:
      return Words::tr("File access denied");
    case io_code::kReadBeyondEndOfFile:
      return Words::tr("Read beyond end of file");
    case io_code::kDiskFull:
      return Words::tr("Disk full");
    case io_code::kInvalidNumericInput:
      return Words::tr("Invalid numeric input");
    case io_code::kSystemError:
      return Words::tr("I/O error %1").arg(error.cause().value());
    default:
      return Words::tr("I/O error %1").arg(error.code());
  }
}

// Why a library was refused, in the user's language.
QString LibraryErrorText(const LibraryError& error) {
  const QString footprint = ToQString(error.footprint());
  const QString slot = QString::number(error.slot() + 1);
  const QString number = QString::number(error.number());
  switch (error.damage()) {
    case LibraryDamage::NameLength:
      //: %1 is the footprint, %2 its slot in the index (1 to 200), %3 the length.
      return Words::tr(
                 "footprint \"%1\" (index slot %2) has a name length of %3, not 1 to 12; the "
                 "library is damaged")
          .arg(footprint, slot, number);
    case LibraryDamage::InsideTheIndex:
      return Words::tr(
                 "footprint \"%1\" (index slot %2) begins at record %3, inside the index; the "
                 "library is damaged")
          .arg(footprint, slot, number);
    case LibraryDamage::PastTheEnd:
      return Words::tr(
                 "footprint \"%1\" (index slot %2) begins at record %3, past the end of the file; "
                 "the library is damaged")
          .arg(footprint, slot, number);
    case LibraryDamage::TooManyRecords:
      return Words::tr(
                 "holds more than %1 records without its last one; no footprint library is that "
                 "large")
          .arg(number);
  }
  return ToQString(error.what());
}

// The full stop as WithFullStop adds it to the core's messages, after an
// ASCII character that comes after "." and after any other letter or digit;
// the language's own full stop ("。").
QString WithFullStop(const QString& message) {
  if (message.isEmpty()) return message;
  const QChar last = message.back();
  const bool ends = last.unicode() < 0x80 ? last > QLatin1Char('.') : last.isLetterOrNumber();
  return ends ? Words::tr("%1.", "a message ended with a full stop").arg(message) : message;
}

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

QString FileErrorText(const FileError& error) {
  QString message;
  if (const auto* io = dynamic_cast<const IoError*>(&error)) {
    message = IoMessageText(*io);
  } else if (dynamic_cast<const SameFileError*>(&error)) {
    message = Words::tr("The output net list is the source net list; choose another file");
  } else if (const auto* library = dynamic_cast<const LibraryError*>(&error)) {
    message = LibraryErrorText(*library);
  } else if (const auto* map = dynamic_cast<const MapFileError*>(&error)) {
    message = Words::tr("\"%1\" has no footprint").arg(ToQString(map->key()));
  } else if (dynamic_cast<const LineTooLongError*>(&error)) {
    message = Words::tr("The line is longer than 64 MiB, which no text netlist holds");
  } else {
    // A failure the program has no words of its own for: the core's.
    message = ToQString(error.what());
  }
  if (error.line() != 0) message = Words::tr("line %1: %2").arg(error.line()).arg(message);
  return message;
}

void NameIcon(QMessageBox& box) {
  auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
  if (!icon) return;
  switch (box.icon()) {
    case QMessageBox::Critical:
      icon->setAccessibleName(Words::tr("Error"));
      break;
    case QMessageBox::Warning:
      icon->setAccessibleName(Words::tr("Warning"));
      break;
    case QMessageBox::Information:
      icon->setAccessibleName(Words::tr("Information"));
      break;
    default:
      break;
  }
}

void ShowErrorBox(QWidget* parent, const QString& message, const std::string& fileName) {
  QString text = WithFullStop(message);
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
    ShowErrorBox(parent, FileErrorText(error), error.fileName());
  } catch (const std::exception& error) {
    ShowErrorBox(parent, ToQString(error.what()));
  } catch (...) {
    ShowErrorBox(parent, Words::tr("Unexpected error"));
  }
}

}  // namespace ferrovane::ui
