#include "accessible_events.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <algorithm>

namespace ferrovane::test {

namespace {

// Events sent while a recorder lives: the object told about, and the type.
std::vector<std::pair<QPointer<const QObject>, QAccessible::Event>> kept;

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
  kept.emplace_back(event->object(), event->type());
}

bool AccessibleEvents::Sent(const QObject* object, QAccessible::Event type) const {
  return std::any_of(kept.begin(), kept.end(), [&](const auto& event) {
    return event.first == object && event.second == type;
  });
}

void AccessibleEvents::Clear() { kept.clear(); }

}  // namespace ferrovane::test
