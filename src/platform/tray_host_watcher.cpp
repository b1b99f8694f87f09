#include "platform/tray_host_watcher.h"

#include "platform/x11_connection.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QGuiApplication>

#include <cstdlib>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
const QString snWatcher = u"org.kde.StatusNotifierWatcher"_s;
}

TrayHostWatcher::TrayHostWatcher(const QDBusConnection& sessionBus, QObject* parent)
    : QObject(parent)
    , m_bus(sessionBus) {}

void TrayHostWatcher::start() {
    if (m_bus.isConnected()) {
        m_watcher = new QDBusServiceWatcher(snWatcher, m_bus,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this,
                [this] { setStatusNotifierHost(true); });
        connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
                [this] { setStatusNotifierHost(false); });
        const QDBusMessage ask =
            QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                           u"org.freedesktop.DBus"_s, u"NameHasOwner"_s);
        auto* call =
            new QDBusPendingCallWatcher(m_bus.asyncCall(QDBusMessage(ask) << snWatcher), this);
        connect(call, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* done) {
                    const QDBusPendingReply<bool> reply = *done;
                    if (!reply.isError() && reply.value())
                        setStatusNotifierHost(true);
                    else if (hasXEmbedTray())
                        Q_EMIT available();
                    done->deleteLater();
                });
        return;
    }
    if (hasXEmbedTray())
        Q_EMIT available();
}

bool TrayHostWatcher::isAvailable() const {
    return m_statusNotifierHost || hasXEmbedTray();
}

void TrayHostWatcher::setStatusNotifierHost(bool present) {
    if (present == m_statusNotifierHost)
        return;
    m_statusNotifierHost = present;
    if (present)
        Q_EMIT available();
    else
        Q_EMIT lost();
}

bool TrayHostWatcher::hasXEmbedTray() {
    xcb_connection_t* c = x11::connection();
    if (!c)
        return false;
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(0);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, true, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    bool owned = false;
    if (atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
        owned = owner && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
    }
    std::free(atom);
    return owned;
}

} // namespace wendle
