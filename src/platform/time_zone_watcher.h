#pragma once

#include <QDBusAbstractInterface>
#include <QVariantMap>

class QFileSystemWatcher;

namespace wendle {

// timedated's properties, only for their change signal.
class TimedatedProperties : public QDBusAbstractInterface {
    Q_OBJECT

public:
    TimedatedProperties(const QDBusConnection& bus, QObject* parent);

Q_SIGNALS:
    void PropertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);
};

// Announces a change of the system time zone: timedated's Timezone property, or the zone file
// being replaced in its folder (by tools that bypass timedated).
class TimeZoneWatcher : public QObject {
    Q_OBJECT

public:
    TimeZoneWatcher(const QDBusConnection& systemBus, QObject* parent = nullptr,
                    const QString& zoneFile = QStringLiteral("/etc/localtime"));

Q_SIGNALS:
    void timeZoneChanged();

private:
    void onFolderChanged();

    QString m_zoneFile;
    QString m_target; // where the zone file pointed when last looked at
    QFileSystemWatcher* m_files = nullptr;
};

} // namespace wendle
