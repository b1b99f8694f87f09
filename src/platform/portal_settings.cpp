#include "platform/portal_settings.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

const QString portalService = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString portalInterface = u"org.freedesktop.portal.Settings"_s;
const QString appearanceNs = u"org.freedesktop.appearance"_s;
const QString gnomeNs = u"org.gnome.desktop.interface"_s;
const QString kdeNs = u"org.kde.kdeglobals.KDE"_s;

// Read wraps the value in a variant inside a variant.
QVariant unwrap(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

QDBusMessage readMessage(const QString& ns, const QString& key, bool autoStart) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, u"Read"_s);
    message << ns << key;
    message.setAutoStartService(autoStart);
    return message;
}

} // namespace

PortalSettingsInterface::PortalSettingsInterface(const QDBusConnection& bus, QObject* parent)
    : QDBusAbstractInterface(portalService, portalPath, "org.freedesktop.portal.Settings", bus,
                             parent) {}

PortalSettings::PortalSettings(const QDBusConnection& sessionBus, QObject* parent)
    : QObject(parent)
    , m_bus(sessionBus) {}

void PortalSettings::readColorSchemeNow() {
    if (!m_bus.isConnected())
        return;
    const QDBusMessage reply =
        m_bus.call(readMessage(appearanceNs, u"color-scheme"_s, false), QDBus::Block, 250);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        apply(appearanceNs, u"color-scheme"_s, unwrap(reply.arguments().constFirst()));
}

void PortalSettings::start() {
    if (!m_bus.isConnected())
        return;
    auto* portal = new PortalSettingsInterface(m_bus, this);
    connect(portal, &PortalSettingsInterface::SettingChanged, this,
            [this](const QString& ns, const QString& key, const QDBusVariant& value) {
                apply(ns, key, unwrap(value.variant()));
            });
    readAsync(appearanceNs, u"color-scheme"_s);
    readAsync(appearanceNs, u"reduced-motion"_s);
    readAsync(gnomeNs, u"enable-animations"_s);
    readAsync(kdeNs, u"AnimationDurationFactor"_s);
}

void PortalSettings::readAsync(const QString& ns, const QString& key) {
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(readMessage(ns, key, true)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, ns, key](QDBusPendingCallWatcher* call) {
                const QDBusPendingReply<QDBusVariant> reply = *call;
                if (!reply.isError())
                    apply(ns, key, unwrap(reply.argumentAt<0>().variant()));
                call->deleteLater();
            });
}

bool PortalSettings::reduceMotion() const {
    return m_reducedMotion || m_animationsOff || m_animationFactorZero;
}

void PortalSettings::apply(const QString& ns, const QString& key, const QVariant& value) {
    if (ns == appearanceNs && key == u"color-scheme") {
        const uint scheme = value.toUInt();
        const ColorScheme next = scheme == 1   ? ColorScheme::dark
                                 : scheme == 2 ? ColorScheme::light
                                               : ColorScheme::noPreference;
        if (next != m_colorScheme) {
            m_colorScheme = next;
            Q_EMIT colorSchemeChanged();
        }
        return;
    }
    // Read live by whoever animates, so a change needs no announcement.
    if (ns == appearanceNs && key == u"reduced-motion")
        m_reducedMotion = value.toUInt() == 1;
    else if (ns == gnomeNs && key == u"enable-animations")
        m_animationsOff = value.metaType() == QMetaType::fromType<bool>() && !value.toBool();
    else if (ns == kdeNs && key == u"AnimationDurationFactor")
        m_animationFactorZero = value.toString() == u"0";
}

} // namespace wendle
