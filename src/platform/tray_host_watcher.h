#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusServiceWatcher;

namespace wendle {

// Says once that the desktop has a tray to show an icon in: a StatusNotifierItem host (now or
// when its watcher appears later on the session bus) or, on X11, an XEmbed tray manager that is
// already there. Qt decides how to show a tray icon at its first look and keeps that answer, so
// the icon must not be made before this.
class TrayHostWatcher : public QObject {
    Q_OBJECT

public:
    explicit TrayHostWatcher(const QDBusConnection& sessionBus, QObject* parent = nullptr);

    void start();
    bool isAvailable() const { return m_available; }

Q_SIGNALS:
    void available();

private:
    void announce();
    static bool hasXEmbedTray();

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher = nullptr;
    bool m_available = false;
};

} // namespace wendle
