#include "ui/ended_from_outside.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QtGlobal>
#include <cstdlib>

#include "platform/interrupt_cleanup.h"
#include "platform/interrupt_pipe.h"

#ifdef _WIN32
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#endif

namespace ferrovane::ui {

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt ends the program after a fatal message, with no clean-up of its own.
void RemoveBeforeFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) RemovePendingFile();
  if (qtHandler) qtHandler(type, context, message);
}

#ifdef _WIN32

// Windows ends a session (a log-off, a shutdown, an update's restart) by
// sending every top-level window WM_QUERYENDSESSION, then WM_ENDSESSION,
// after which it may end the process at any moment. Both are sent, so they
// come only while the program's thread waits for messages, never in the
// middle of a copy into place. The program ends then, with its temporary
// file removed; Qt is built without its session manager and would not.
class SessionEnd final : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "windows_generic_MSG") return false;
    const MSG* windowsMessage = static_cast<const MSG*>(message);
    if (windowsMessage->message != WM_ENDSESSION || !windowsMessage->wParam) return false;
    RemovePendingFile();
    ::ExitProcess(0);
  }
};

#endif

}  // namespace

void CleanUpWhenEndedFromOutside() {
  static const bool installed = [] {
    qtHandler = qInstallMessageHandler(RemoveBeforeFatal);
    std::atexit(RemovePendingFile);
#ifndef _WIN32
    static InterruptPipe interrupts;
    auto* notifier = new QSocketNotifier(interrupts.descriptor(), QSocketNotifier::Read,
                                         QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] { interrupts.EndAsInterrupted(); });
#else
    static SessionEnd sessionEnd;
    QCoreApplication::instance()->installNativeEventFilter(&sessionEnd);
#endif
    return true;
  }();
  (void)installed;
}

}  // namespace ferrovane::ui
