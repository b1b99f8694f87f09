#pragma once

#include <QString>

#include <memory>

namespace wendle {

class Clock;
class DayWatcher;
class DesktopNotificationCenter;
class DiskIo;
class FileWatcher;
class GlobalHotKey;
class PortalSettings;
class Scheduler;
class TrayHostWatcher;

// The desktop's services that the application uses. Whoever builds them owns them and keeps
// them while the delegate lives; tests build them on a private bus or from fakes.
struct DesktopServices {
    std::unique_ptr<PortalSettings> portal;
    std::unique_ptr<DesktopNotificationCenter> notifications;
    std::unique_ptr<FileWatcher> dayFileWatcher;
    std::unique_ptr<DayWatcher> dayWatcher;
    std::unique_ptr<GlobalHotKey> hotKey;
    std::unique_ptr<TrayHostWatcher> trayHost;

    DesktopServices();
    DesktopServices(DesktopServices&&) noexcept;
    DesktopServices& operator=(DesktopServices&&) noexcept;
    ~DesktopServices();
};

// The real ones, on the session bus, keeping their files in dataFolder (null disk: the real
// file system). Needs the application object.
DesktopServices realDesktopServices(const QString& dataFolder, Clock& clock, Scheduler& scheduler,
                                    std::shared_ptr<DiskIo> disk = {});

} // namespace wendle
