#include "platform/global_hot_key.h"

#include "platform/portal_shortcuts.h"
#include "platform/x11_connection.h"
#include "platform/x11_key_grab.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace wendle {

namespace {

std::vector<std::unique_ptr<GlobalHotKey::Backend>> desktopBackends(Scheduler& scheduler) {
    std::vector<std::unique_ptr<GlobalHotKey::Backend>> backends;
    xcb_connection_t* x11 = x11::connection();
    const bool wayland = GlobalHotKey::isWaylandSession();
    // Through XWayland a grab sees keys only while an X11 window has the focus.
    if (!x11 || wayland)
        backends.push_back(
            std::make_unique<PortalShortcuts>(QDBusConnection::sessionBus(), scheduler));
    if (x11)
        backends.push_back(std::make_unique<X11KeyGrab>(x11, wayland));
    return backends;
}

} // namespace

GlobalHotKey::GlobalHotKey(Scheduler& scheduler, QObject* parent)
    : GlobalHotKey(desktopBackends(scheduler), parent) {}

GlobalHotKey::GlobalHotKey(std::vector<std::unique_ptr<Backend>> backends, QObject* parent)
    : QObject(parent)
    , m_backends(std::move(backends)) {
    for (std::size_t i = 0; i < m_backends.size(); ++i) {
        m_backends[i]->onPress = [this] {
            QMetaObject::invokeMethod(this, &GlobalHotKey::pressed, Qt::QueuedConnection);
        };
        m_backends[i]->onReport = [this, i](const State& state) { reported(i, state); };
    }
}

GlobalHotKey::~GlobalHotKey() {
    for (const auto& backend : m_backends)
        backend->onReport = nullptr;
}

bool GlobalHotKey::isWaylandSession() {
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1StringView("wayland") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

void GlobalHotKey::setKey(const QKeySequence& key) {
    if (m_active < m_backends.size())
        m_backends[m_active]->release();
    m_key = key.isEmpty() ? QKeySequence() : QKeySequence(key[0]);
    if (m_key.isEmpty()) {
        setState({});
        return;
    }
    if (m_active >= m_backends.size()) {
        setState({Status::unsupported, {}, false});
        return;
    }
    setState({Status::pending, {}, false});
    m_backends[m_active]->grab(m_key[0]);
}

void GlobalHotKey::reported(std::size_t backend, const State& state) {
    if (backend != m_active || m_key.isEmpty())
        return;
    if (state.status == Status::unsupported && m_active + 1 < m_backends.size()) {
        // The desktop lacks this way for good: stay with the next one from now on.
        m_backends[m_active]->release();
        ++m_active;
        m_backends[m_active]->grab(m_key[0]);
        return;
    }
    setState(state);
}

void GlobalHotKey::setState(const State& state) {
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

} // namespace wendle
