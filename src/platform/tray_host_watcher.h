#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusServiceWatcher;

namespace wendle {

// Whether the desktop has a tray to show an icon in: a StatusNotifierItem host (now or when its
// watcher appears later on the session bus, for as long as it stays) or, on X11, an XEmbed tray
// manager. Qt decides how to show a tray icon at its first look and keeps that answer, so the
// icon must not be made before the first available().
class TrayHostWatcher : public QObject {
    Q_OBJECT

public:
    explicit TrayHostWatcher(const QDBusConnection& sessionBus, QObject* parent = nullptr);

    void start();
    // Asked at the moment it matters (a close, say): an XEmbed tray is looked up on the X
    // server each time, since nothing here follows it coming and going.
    bool isAvailable() const;

Q_SIGNALS:
    // A tray host is there, at the start or later.
    void available();
    // The status-notifier host went away.
    void lost();

private:
    void setStatusNotifierHost(bool present);
    static bool hasXEmbedTray();

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher = nullptr;
    bool m_statusNotifierHost = false;
};

} // namespace wendle
