#pragma once

#include "platform/global_hot_key.h"

#include <QDBusAbstractInterface>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QVariantMap>

#include <functional>

namespace wendle {

class PortalRequest : public QDBusAbstractInterface {
    Q_OBJECT

public:
    PortalRequest(const QDBusConnection& bus, const QString& path, QObject* parent);

Q_SIGNALS:
    void Response(uint response, const QVariantMap& results);
};

class PortalGlobalShortcutsInterface : public QDBusAbstractInterface {
    Q_OBJECT

public:
    PortalGlobalShortcutsInterface(const QDBusConnection& bus, QObject* parent);

Q_SIGNALS:
    void Activated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                   const QVariantMap& options);
};

// The desktop portal's global shortcuts, for sessions without X11. The desktop asks the user to
// confirm the binding once and may choose another key; the registration is asynchronous, so
// grab() only says whether the portal could be asked.
class PortalShortcuts final : public QObject, public GlobalHotKey::Backend {
    Q_OBJECT

public:
    PortalShortcuts(const QDBusConnection& sessionBus, std::function<void()> onPress);

    bool grab(QKeyCombination key) override;
    void release() override;

    // "CTRL+ALT+t": the trigger text the portal expects.
    static QString triggerText(QKeyCombination key);

private:
    QString requestPath(const QString& token) const;
    void bind();

    QDBusConnection m_bus;
    std::function<void()> m_onPress;
    QString m_session;
    QString m_trigger;
    int m_generation = 0;
};

} // namespace wendle
