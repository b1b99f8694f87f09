#pragma once

#include <QDBusAbstractInterface>
#include <QDBusVariant>

namespace wendle {

class PortalSettingsInterface : public QDBusAbstractInterface {
    Q_OBJECT

public:
    PortalSettingsInterface(const QDBusConnection& bus, QObject* parent);

Q_SIGNALS:
    void SettingChanged(const QString& ns, const QString& key, const QDBusVariant& value);
};

// The desktop's appearance preferences, read from the settings portal and followed live:
// the colour scheme and whether animations should be reduced. Without a portal there is no
// preference and animations are on.
class PortalSettings : public QObject {
    Q_OBJECT

public:
    enum class ColorScheme { noPreference = 0, dark = 1, light = 2 };

    explicit PortalSettings(const QDBusConnection& sessionBus, QObject* parent = nullptr);

    // Reads the colour scheme now, waiting briefly for a portal that is already running; used
    // before the first window is painted.
    void readColorSchemeNow();
    // Follows changes from now on and reads every setting without waiting; the answers arrive
    // as change signals.
    void start();

    ColorScheme colorScheme() const { return m_colorScheme; }
    bool reduceMotion() const;

Q_SIGNALS:
    void colorSchemeChanged();

private:
    void apply(const QString& ns, const QString& key, const QVariant& value);
    void readAsync(const QString& ns, const QString& key);

    QDBusConnection m_bus;
    ColorScheme m_colorScheme = ColorScheme::noPreference;
    bool m_reducedMotion = false;       // org.freedesktop.appearance reduced-motion
    bool m_animationsOff = false;       // GNOME enable-animations false
    bool m_animationFactorZero = false; // KDE AnimationDurationFactor "0"
};

} // namespace wendle
