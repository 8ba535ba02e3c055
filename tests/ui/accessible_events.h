#pragma once

#include <QAccessible>
#include <QPointer>
#include <QStringList>
#include <QtGlobal>
#include <utility>
#include <vector>

class QObject;

namespace ferrovane::test {

// Turns Qt's accessibility on, as a screen reader's bridge does, and keeps
// the events the windows send it while it lives; off again at the end.
class AccessibleEvents {
 public:
  AccessibleEvents();
  ~AccessibleEvents();
  AccessibleEvents(const AccessibleEvents&) = delete;
  AccessibleEvents& operator=(const AccessibleEvents&) = delete;

  // Whether an event of that type was sent about that object since the
  // last Clear.
  bool Sent(const QObject* object, QAccessible::Event type) const;
  // The object's accessible names as each such event was sent, in order.
  QStringList NamesSent(const QObject* object, QAccessible::Event type) const;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // The words of each announcement made on behalf of the object, in order.
  QStringList Announced(const QObject* object) const;
#endif
  void Clear();

 private:
  static void Keep(QAccessibleEvent* event);
};

}  // namespace ferrovane::test
