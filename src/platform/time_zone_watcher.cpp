#include "platform/time_zone_watcher.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
// A replaced link points elsewhere; a replaced copy has a new modification time.
QString identity(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    return info.symLinkTarget() + u'|' + QString::number(info.lastModified().toMSecsSinceEpoch()) +
           u'|' + QString::number(info.size());
}
} // namespace

TimedatedProperties::TimedatedProperties(const QDBusConnection& bus, QObject* parent)
    : QDBusAbstractInterface(u"org.freedesktop.timedate1"_s, u"/org/freedesktop/timedate1"_s,
                             "org.freedesktop.DBus.Properties", bus, parent) {}

TimeZoneWatcher::TimeZoneWatcher(const QDBusConnection& systemBus, QObject* parent,
                                 const QString& zoneFile)
    : QObject(parent)
    , m_zoneFile(zoneFile)
    , m_target(identity(zoneFile)) {
    auto* properties = new TimedatedProperties(systemBus, this);
    connect(properties, &TimedatedProperties::PropertiesChanged, this,
            [this](const QString& interface, const QVariantMap& changed, const QStringList&) {
                if (interface == u"org.freedesktop.timedate1" && changed.contains(u"Timezone"_s)) {
                    m_target = identity(m_zoneFile);
                    Q_EMIT timeZoneChanged();
                }
            });
    // The folder, not the file: the file is replaced by a rename, which ends a watch on it.
    m_files = new QFileSystemWatcher({QFileInfo(zoneFile).absolutePath()}, this);
    connect(m_files, &QFileSystemWatcher::directoryChanged, this,
            &TimeZoneWatcher::onFolderChanged);
}

void TimeZoneWatcher::onFolderChanged() {
    const QString now = identity(m_zoneFile);
    if (now == m_target)
        return;
    m_target = now;
    Q_EMIT timeZoneChanged();
}

} // namespace wendle
