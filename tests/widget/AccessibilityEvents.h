#pragma once
#include <QAccessible>
#include <QString>
#include <vector>

class QObject;

// What assistive technology was told while a recorder lived: each event's kind, its
// object, and the object's accessible name at that moment.
//
// Events are caught where Qt hands them to the platform's accessibility bridges, not with
// QAccessible::installUpdateHandler: Qt calls an update handler only while accessibility
// is active, which only an assistive tool talking to the platform makes it (never on the
// offscreen platform), while every event reaches the bridges. A bridge of our own, built
// into the tests as a static plugin, records them.
class AccessibilityRecorder {
public:
    AccessibilityRecorder();
    ~AccessibilityRecorder();
    AccessibilityRecorder(const AccessibilityRecorder&) = delete;
    AccessibilityRecorder& operator=(const AccessibilityRecorder&) = delete;

    // The names told with events of this kind for this object, in order.
    std::vector<QString> NamesTold(QAccessible::Event type, const QObject* object) const;
};
