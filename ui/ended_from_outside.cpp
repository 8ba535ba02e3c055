#include "ui/ended_from_outside.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QtGlobal>
#include <cstdlib>

#include "platform/interrupt_cleanup.h"
#include "platform/interrupt_pipe.h"

namespace ferrovane::ui {

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt ends the program after a fatal message, with no clean-up of its own.
void RemoveBeforeFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) RemovePendingFile();
  if (qtHandler) qtHandler(type, context, message);
}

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
#endif
    return true;
  }();
  (void)installed;
}

}  // namespace ferrovane::ui
