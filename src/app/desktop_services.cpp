#include "app/desktop_services.h"

#include "platform/day_watcher.h"
#include "platform/desktop_notification_center.h"
#include "platform/global_hot_key.h"
#include "platform/inotify_file_watcher.h"
#include "platform/portal_settings.h"
#include "platform/tray_host_watcher.h"

#include <QDBusConnection>

namespace wendle {

DesktopServices::DesktopServices() = default;
DesktopServices::DesktopServices(DesktopServices&&) noexcept = default;
DesktopServices& DesktopServices::operator=(DesktopServices&&) noexcept = default;
DesktopServices::~DesktopServices() = default;

DesktopServices realDesktopServices(const QString& dataFolder, Clock& clock, Scheduler& scheduler,
                                    std::shared_ptr<DiskIo> disk) {
    const QDBusConnection session = QDBusConnection::sessionBus();
    DesktopServices services;
    services.portal = std::make_unique<PortalSettings>(session);
    services.notifications = std::make_unique<DesktopNotificationCenter>(
        dataFolder, &clock, &scheduler, session, std::move(disk));
    services.dayFileWatcher = std::make_unique<InotifyFileWatcher>();
    services.dayWatcher = std::make_unique<DayWatcher>(clock, scheduler);
    services.hotKey = std::make_unique<GlobalHotKey>(scheduler);
    services.trayHost = std::make_unique<TrayHostWatcher>(session);
    return services;
}

} // namespace wendle
