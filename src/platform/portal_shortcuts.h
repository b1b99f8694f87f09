#pragma once

#include "platform/global_hot_key.h"

#include <QDBusAbstractInterface>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QMetaType>
#include <QVariantMap>

namespace wendle {

class Scheduler;

namespace portal {

// One entry of the portal's a(sa{sv}) shortcut lists.
struct Shortcut {
    QString id;
    QVariantMap properties;
};
using Shortcuts = QList<Shortcut>;

QDBusArgument& operator<<(QDBusArgument& out, const Shortcut& shortcut);
const QDBusArgument& operator>>(const QDBusArgument& in, Shortcut& shortcut);

} // namespace portal

} // namespace wendle

Q_DECLARE_METATYPE(wendle::portal::Shortcut)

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
    void ShortcutsChanged(const QDBusObjectPath& session, const wendle::portal::Shortcuts& list);
};

// The desktop portal's global shortcuts. The desktop may ask the user to confirm the binding
// and may choose another key; each request is answered later, on a request object, so grab()
// reports "pending" first. No portal on the bus, or one without global shortcuts, is reported
// as unsupported, so that the X11 grab can take over where there is one.
class PortalShortcuts final : public QObject, public GlobalHotKey::Backend {
    Q_OBJECT

public:
    // How long each request may go unanswered before the key is said to have no answer.
    static constexpr int answerDeadlineMs = 5000;

    PortalShortcuts(const QDBusConnection& sessionBus, Scheduler& scheduler);

    void grab(QKeyCombination key) override;
    void release() override;

    // "CTRL+ALT+t": the trigger text the portal expects.
    static QString triggerText(QKeyCombination key);

private:
    enum class Step { idle, creating, binding, bound };

    QString requestPath(const QString& token) const;
    void ask(const QDBusMessage& call, const QString& token);
    void answered(uint response, const QVariantMap& results);
    void failed(const QString& errorName);
    void bind();
    void bound(const portal::Shortcuts& list);
    void armDeadline();

    QDBusConnection m_bus;
    Scheduler& m_scheduler;
    Step m_step = Step::idle;
    QString m_session;
    QString m_trigger;
    int m_generation = 0;
    QObject* m_requests = nullptr; // parent of this grab's request objects
    QObject* m_deadline = nullptr; // context of the armed deadline; deleting it disarms
};

} // namespace wendle
