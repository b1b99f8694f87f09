#include "platform/portal_shortcuts.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace wendle::portal {

struct Shortcut {
    QString id;
    QVariantMap properties;
};
using Shortcuts = QList<Shortcut>;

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

Q_DECLARE_METATYPE(wendle::portal::Shortcut)

namespace wendle {

namespace {
const QString portalService = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString portalInterface = u"org.freedesktop.portal.GlobalShortcuts"_s;
const QString shortcutId = u"quick-add"_s;
} // namespace

PortalRequest::PortalRequest(const QDBusConnection& bus, const QString& requestPath,
                             QObject* parent)
    : QDBusAbstractInterface(portalService, requestPath, "org.freedesktop.portal.Request", bus,
                             parent) {}

PortalGlobalShortcutsInterface::PortalGlobalShortcutsInterface(const QDBusConnection& bus,
                                                               QObject* parent)
    : QDBusAbstractInterface(portalService, portalPath, "org.freedesktop.portal.GlobalShortcuts",
                             bus, parent) {}

PortalShortcuts::PortalShortcuts(const QDBusConnection& sessionBus, std::function<void()> onPress)
    : m_bus(sessionBus)
    , m_onPress(std::move(onPress)) {
    qDBusRegisterMetaType<portal::Shortcut>();
    qDBusRegisterMetaType<portal::Shortcuts>();
    if (!m_bus.isConnected())
        return;
    auto* shortcuts = new PortalGlobalShortcutsInterface(m_bus, this);
    connect(
        shortcuts, &PortalGlobalShortcutsInterface::Activated, this,
        [this](const QDBusObjectPath& session, const QString& id, qulonglong, const QVariantMap&) {
            if (session.path() == m_session && id == shortcutId)
                m_onPress();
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

bool PortalShortcuts::grab(QKeyCombination key) {
    release();
    if (!m_bus.isConnected())
        return false;
    m_trigger = triggerText(key);
    const int generation = ++m_generation;
    const QString token = u"wendle_session_"_s + QString::number(generation);
    auto* request = new PortalRequest(m_bus, requestPath(token), this);
    connect(request, &PortalRequest::Response, this,
            [this, request, generation](uint response, const QVariantMap& results) {
                request->deleteLater();
                if (response != 0 || generation != m_generation)
                    return;
                m_session = results.value(u"session_handle"_s).toString();
                bind();
            });
    QDBusMessage create = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface,
                                                         u"CreateSession"_s);
    create << QVariantMap{
        {u"handle_token"_s, token},
        {u"session_handle_token"_s, QString(u"wendle_"_s + QString::number(generation))}};
    m_bus.asyncCall(create);
    return true;
}

void PortalShortcuts::bind() {
    const QString token = u"wendle_bind_"_s + QString::number(m_generation);
    QDBusMessage message = QDBusMessage::createMethodCall(portalService, portalPath,
                                                          portalInterface, u"BindShortcuts"_s);
    const portal::Shortcuts shortcuts{
        {shortcutId, {{u"description"_s, u"Quick add"_s}, {u"preferred_trigger"_s, m_trigger}}}};
    message << QVariant::fromValue(QDBusObjectPath(m_session)) << QVariant::fromValue(shortcuts)
            << QString() << QVariantMap{{u"handle_token"_s, token}};
    m_bus.asyncCall(message);
}

void PortalShortcuts::release() {
    ++m_generation;
    if (m_session.isEmpty())
        return;
    m_bus.asyncCall(QDBusMessage::createMethodCall(
        portalService, m_session, u"org.freedesktop.portal.Session"_s, u"Close"_s));
    m_session.clear();
}

} // namespace wendle
