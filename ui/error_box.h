#pragma once

#include <QString>
#include <functional>
#include <string>

class QMessageBox;
class QWidget;

namespace ferrovane {
class FileError;
}

namespace ferrovane::ui {

// The application's title, which titles its error boxes.
inline constexpr const char* kApplicationTitle = "Ferrovane";

// Shows an error the way the application does for every failed command: an
// error icon, an OK button, the application's title, and the message with a
// full stop added where it ends in a letter or digit, then the full name of
// the file it concerns, when there is one, on a line of its own. The box is
// never so narrow that its title is cut.
void ShowErrorBox(QWidget* parent, const QString& message, const std::string& fileName = {});

// What the error box says of a failure that belongs to a file, before its
// full stop: the failure in the user's language, after its line where it has
// one. In English it is the core's what(), but for a target that is the
// source, which the window words as a request.
QString FileErrorText(const FileError& error);

// Names a message box's icon for assistive technology by what it means
// ("Error", "Information"): Qt leaves the picture nameless.
void NameIcon(QMessageBox& box);

// Runs a command; an error it raises ends it and is shown in the error box.
// No exception ever leaves it, so it is safe in a slot.
void RunCommand(QWidget* parent, const std::function<void()>& command);

}  // namespace ferrovane::ui
