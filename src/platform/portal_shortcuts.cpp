#include "platform/portal_shortcuts.h"

#include "platform/scheduler.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace wendle::portal {

QDBusArgument& operator<<(QDBusArgument& out, const Shortcut& shortcut) {
    out.beginStructure();
    out << shortcut.id << shortcut.properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, Shortcut& shortcut) {
    in.beginStructure();
    in >> shortcut.id >> shortcut.properties;
    in.endStructure();
    return in;
}

} // namespace wendle::portal

namespace wendle {

namespace {
const QString portalService = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString portalInterface = u"org.freedesktop.portal.GlobalShortcuts"_s;
const QString shortcutId = u"quick-add"_s;

// The errors that mean the desktop has no such portal, rather than that it said no.
bool meansAbsent(const QString& errorName) {
    static const QStringList absent{
        u"org.freedesktop.DBus.Error.ServiceUnknown"_s,
        u"org.freedesktop.DBus.Error.NameHasNoOwner"_s,
        u"org.freedesktop.DBus.Error.UnknownMethod"_s,
        u"org.freedesktop.DBus.Error.UnknownInterface"_s,
        u"org.freedesktop.DBus.Error.UnknownObject"_s,
        u"org.freedesktop.DBus.Error.Spawn.ServiceNotFound"_s,
        u"org.freedesktop.DBus.Error.Spawn.ExecFailed"_s,
        u"org.freedesktop.DBus.Error.Spawn.ChildExited"_s,
        u"org.freedesktop.DBus.Error.Disconnected"_s,
    };
    return absent.contains(errorName);
}

// Request tokens must not repeat while this connection lives, whichever object asks.
QString nextToken(const QString& prefix) {
    static int counter = 0;
    return prefix + QString::number(++counter);
}

bool meansSilence(const QString& errorName) {
    return errorName == u"org.freedesktop.DBus.Error.NoReply" ||
           errorName == u"org.freedesktop.DBus.Error.Timeout" ||
           errorName == u"org.freedesktop.DBus.Error.TimedOut";
}
} // namespace

PortalRequest::PortalRequest(const QDBusConnection& bus, const QString& requestPath,
                             QObject* parent)
    : QDBusAbstractInterface(portalService, requestPath, "org.freedesktop.portal.Request", bus,
                             parent) {}

PortalGlobalShortcutsInterface::PortalGlobalShortcutsInterface(const QDBusConnection& bus,
                                                               QObject* parent)
    : QDBusAbstractInterface(portalService, portalPath, "org.freedesktop.portal.GlobalShortcuts",
                             bus, parent) {}

PortalShortcuts::PortalShortcuts(const QDBusConnection& sessionBus, Scheduler& scheduler)
    : m_bus(sessionBus)
    , m_scheduler(scheduler) {
    qDBusRegisterMetaType<portal::Shortcut>();
    qDBusRegisterMetaType<portal::Shortcuts>();
    if (!m_bus.isConnected())
        return;
    auto* shortcuts = new PortalGlobalShortcutsInterface(m_bus, this);
    connect(
        shortcuts, &PortalGlobalShortcutsInterface::Activated, this,
        [this](const QDBusObjectPath& session, const QString& id, qulonglong, const QVariantMap&) {
            if (m_step == Step::bound && session.path() == m_session && id == shortcutId)
                press();
        });
    // The user changed the key in the desktop's settings.
    connect(shortcuts, &PortalGlobalShortcutsInterface::ShortcutsChanged, this,
            [this](const QDBusObjectPath& session, const portal::Shortcuts& list) {
                if (m_step == Step::bound && session.path() == m_session)
                    bound(list);
            });
}

QString PortalShortcuts::triggerText(QKeyCombination key) {
    QStringList parts;
    const Qt::KeyboardModifiers mods = key.keyboardModifiers();
    if (mods & Qt::ControlModifier)
        parts << u"CTRL"_s;
    if (mods & Qt::AltModifier)
        parts << u"ALT"_s;
    if (mods & Qt::ShiftModifier)
        parts << u"SHIFT"_s;
    if (mods & Qt::MetaModifier)
        parts << u"LOGO"_s;
    QString name = QKeySequence(key.key()).toString(QKeySequence::PortableText);
    if (name.size() == 1)
        name = name.toLower();
    parts << name;
    return parts.join(u'+');
}

QString PortalShortcuts::requestPath(const QString& token) const {
    QString sender = m_bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    return u"/org/freedesktop/portal/desktop/request/"_s + sender + u'/' + token;
}

void PortalShortcuts::grab(QKeyCombination key) {
    release();
    if (!m_bus.isConnected()) {
        report({GlobalHotKey::Status::unsupported, {}, false});
        return;
    }
    m_trigger = triggerText(key);
    m_step = Step::creating;
    m_requests = new QObject(this);
    const QString token = nextToken(u"wendle_session_"_s);
    QDBusMessage create = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface,
                                                         u"CreateSession"_s);
    create << QVariantMap{{u"handle_token"_s, token},
                          {u"session_handle_token"_s, nextToken(u"wendle_"_s)}};
    ask(create, token);
}

// Sends a request whose answer comes as a Response on the request object named after the
// token. The object is watched before the call, so that a quick answer is not missed.
void PortalShortcuts::ask(const QDBusMessage& call, const QString& token) {
    const int generation = m_generation;
    auto* request = new PortalRequest(m_bus, requestPath(token), m_requests);
    connect(request, &PortalRequest::Response, this,
            [this, request, generation](uint response, const QVariantMap& results) {
                request->deleteLater();
                if (generation == m_generation)
                    answered(response, results);
            });
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), m_requests);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, request, generation](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *call;
                if (generation != m_generation)
                    return;
                if (reply.isError()) {
                    request->deleteLater();
                    failed(reply.error().name());
                }
            });
    armDeadline();
}

void PortalShortcuts::answered(uint response, const QVariantMap& results) {
    delete m_deadline;
    m_deadline = nullptr;
    // 1: the user cancelled, 2: the desktop ended it another way.
    if (response != 0) {
        m_step = Step::idle;
        report({GlobalHotKey::Status::refused, {}, false});
        return;
    }
    if (m_step == Step::creating) {
        m_session = results.value(u"session_handle"_s).toString();
        if (m_session.isEmpty()) {
            m_step = Step::idle;
            report({GlobalHotKey::Status::refused, {}, false});
            return;
        }
        bind();
    } else if (m_step == Step::binding) {
        m_step = Step::bound;
        portal::Shortcuts list;
        const QVariant value = results.value(u"shortcuts"_s);
        if (value.canConvert<QDBusArgument>())
            value.value<QDBusArgument>() >> list;
        bound(list);
    }
}

void PortalShortcuts::failed(const QString& errorName) {
    delete m_deadline;
    m_deadline = nullptr;
    m_step = Step::idle;
    if (meansAbsent(errorName))
        report({GlobalHotKey::Status::unsupported, {}, false});
    else if (meansSilence(errorName))
        report({GlobalHotKey::Status::noAnswer, {}, false});
    else
        report({GlobalHotKey::Status::refused, {}, false});
}

void PortalShortcuts::bind() {
    m_step = Step::binding;
    const QString token = nextToken(u"wendle_bind_"_s);
    QDBusMessage message = QDBusMessage::createMethodCall(portalService, portalPath,
                                                          portalInterface, u"BindShortcuts"_s);
    const portal::Shortcuts shortcuts{
        {shortcutId, {{u"description"_s, u"Quick add"_s}, {u"preferred_trigger"_s, m_trigger}}}};
    message << QVariant::fromValue(QDBusObjectPath(m_session)) << QVariant::fromValue(shortcuts)
            << QString() << QVariantMap{{u"handle_token"_s, token}};
    ask(message, token);
}

// The desktop lists what it bound; a list without our shortcut means it did not take it.
void PortalShortcuts::bound(const portal::Shortcuts& list) {
    for (const portal::Shortcut& shortcut : list) {
        if (shortcut.id == shortcutId) {
            const QString trigger = shortcut.properties.value(u"trigger_description"_s).toString();
            report({GlobalHotKey::Status::held, trigger, false});
            return;
        }
    }
    report({GlobalHotKey::Status::refused, {}, false});
}

void PortalShortcuts::armDeadline() {
    delete m_deadline;
    m_deadline = new QObject(this);
    m_scheduler.after(answerDeadlineMs, m_deadline, [this] {
        m_deadline->deleteLater();
        m_deadline = nullptr;
        // Still listening: a desktop that asks the user first may answer after all.
        report({GlobalHotKey::Status::noAnswer, {}, false});
    });
}

void PortalShortcuts::release() {
    ++m_generation;
    delete m_requests;
    m_requests = nullptr;
    delete m_deadline;
    m_deadline = nullptr;
    m_step = Step::idle;
    if (m_session.isEmpty())
        return;
    m_bus.asyncCall(QDBusMessage::createMethodCall(
        portalService, m_session, u"org.freedesktop.portal.Session"_s, u"Close"_s));
    m_session.clear();
}

} // namespace wendle
