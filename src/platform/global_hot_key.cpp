#include "platform/global_hot_key.h"

#include "platform/portal_shortcuts.h"
#include "platform/x11_connection.h"
#include "platform/x11_key_grab.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace wendle {

GlobalHotKey::GlobalHotKey(QObject* parent)
    : QObject(parent) {
    auto notify = [this] {
        QMetaObject::invokeMethod(this, &GlobalHotKey::pressed, Qt::QueuedConnection);
    };
    if (xcb_connection_t* x11 = x11::connection())
        m_backend = std::make_unique<X11KeyGrab>(x11, notify);
    else
        m_backend = std::make_unique<PortalShortcuts>(QDBusConnection::sessionBus(), notify);
}

GlobalHotKey::~GlobalHotKey() = default;

bool GlobalHotKey::registerKey(const QKeySequence& key) {
    if (key.isEmpty())
        return false;
    return m_backend->grab(key[0]);
}

void GlobalHotKey::unregisterKey() {
    m_backend->release();
}

} // namespace wendle
