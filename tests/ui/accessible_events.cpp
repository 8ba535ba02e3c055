#include "accessible_events.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <algorithm>

namespace ferrovane::test {

namespace {

// Events sent while a recorder lives: the object told about, the type, the
// object's name then, and what an announcement says.
struct Kept {
  QPointer<const QObject> object;
  QAccessible::Event type;
  QString name;
  QString said;
};
std::vector<Kept> kept;

// Only the platform turns accessibility on; without it Qt drops every
// event before any handler sees it.
void SetActive(bool active) {
  if (QPlatformAccessibility* platform =
          QGuiApplicationPrivate::platformIntegration()->accessibility())
    platform->setActive(active);
}

}  // namespace

AccessibleEvents::AccessibleEvents() {
  kept.clear();
  QAccessible::installUpdateHandler(&AccessibleEvents::Keep);
  SetActive(true);
}

AccessibleEvents::~AccessibleEvents() {
  SetActive(false);
  QAccessible::installUpdateHandler(nullptr);
  kept.clear();
}

void AccessibleEvents::Keep(QAccessibleEvent* event) {
  QAccessibleInterface* told = event->accessibleInterface();
  QString said;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (event->type() == QAccessible::Announcement)
    said = static_cast<const QAccessibleAnnouncementEvent*>(event)->message();
#endif
  kept.push_back(
      {event->object(), event->type(), told ? told->text(QAccessible::Name) : QString(), said});
}

bool AccessibleEvents::Sent(const QObject* object, QAccessible::Event type) const {
  return std::any_of(kept.begin(), kept.end(), [&](const Kept& event) {
    return event.object == object && event.type == type;
  });
}

QStringList AccessibleEvents::NamesSent(const QObject* object, QAccessible::Event type) const {
  QStringList names;
  for (const Kept& event : kept)
    if (event.object == object && event.type == type) names << event.name;
  return names;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
QStringList AccessibleEvents::Announced(const QObject* object) const {
  QStringList said;
  for (const Kept& event : kept)
    if (event.object == object && event.type == QAccessible::Announcement) said << event.said;
  return said;
}
#endif

void AccessibleEvents::Clear() { kept.clear(); }

}  // namespace ferrovane::test
