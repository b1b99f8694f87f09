#pragma once

#include "platform/private_bus.h"

#include <QAccessible>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QList>
#include <QTest>

#include <functional>

namespace wendle::test {

// Turns Qt's accessibility on for the test process, as a screen reader's start does: Qt's bridge
// (on the X server only: NEEDS_DISPLAY) finds an accessibility bus on a session bus of the
// test's own and connects to it. Start it in initTestCase, before any widget is made.
class AccessibilityOn : public QDBusVirtualObject {
public:
    // Whether accessibility came on; the test should fail otherwise.
    bool start() {
        if (!PrivateBus::toolsPresent() || m_bus.start().isEmpty())
            return false;
        QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), connectionName());
        if (!bus.registerVirtualObject(QStringLiteral("/org/a11y/bus"), this) ||
            !bus.registerService(QStringLiteral("org.a11y.Bus")))
            return false;
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
    }
    ~AccessibilityOn() override { QDBusConnection::disconnectFromBus(connectionName()); }

    // org.a11y.Bus.GetAddress: the accessibility bus is the same private bus.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QLatin1StringView("GetAddress"))
            return false;
        connection.send(message.createReply(m_bus.address()));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    static QString connectionName() { return QStringLiteral("wendle-accessibility-bus"); }
    PrivateBus m_bus;
};

// Stands in for assistive technology: while it lives, every event the widgets send is kept, with
// the interface it concerns as it was when sent. Needs AccessibilityOn.
class AccessibleEvents {
public:
    struct Event {
        QAccessible::Event type;
        QAccessible::Id id;
        QAccessible::State changed; // of a state change
    };

    AccessibleEvents() {
        events().clear();
        m_previous = QAccessible::installUpdateHandler(record);
    }
    ~AccessibleEvents() { QAccessible::installUpdateHandler(m_previous); }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    // The events since the last call.
    QList<Event> take() { return std::exchange(events(), {}); }

    // How many of the events since the last call are of type and about iface.
    int count(QAccessible::Event type, QAccessibleInterface* iface) const {
        const QAccessible::Id id = iface ? QAccessible::uniqueId(iface) : 0;
        int n = 0;
        for (const Event& e : events())
            n += e.type == type && e.id == id;
        return n;
    }

private:
    static QList<Event>& events() {
        static QList<Event> list;
        return list;
    }
    static void record(QAccessibleEvent* event) {
        QAccessibleInterface* iface = event->accessibleInterface();
        Event e{event->type(), iface ? QAccessible::uniqueId(iface) : 0, {}};
        if (event->type() == QAccessible::StateChanged)
            e.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        events().append(e);
    }

    QAccessible::UpdateHandler m_previous = nullptr;
};

// The first interface in the tree below root (root included, depth first) that matches.
inline QAccessibleInterface*
findAccessible(QAccessibleInterface* root,
               const std::function<bool(QAccessibleInterface*)>& match) {
    if (!root)
        return nullptr;
    if (match(root))
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* found = findAccessible(root->child(i), match))
            return found;
    }
    return nullptr;
}

} // namespace wendle::test
