#include "platform/sleep_watcher.h"

using namespace Qt::StringLiterals;

namespace wendle {

LogindManager::LogindManager(const QDBusConnection& bus, QObject* parent)
    : QDBusAbstractInterface(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
                             "org.freedesktop.login1.Manager", bus, parent) {}

SleepWatcher::SleepWatcher(const QDBusConnection& systemBus, QObject* parent)
    : QObject(parent) {
    auto* manager = new LogindManager(systemBus, this);
    connect(manager, &LogindManager::PrepareForSleep, this, [this](bool start) {
        if (!start)
            Q_EMIT woke();
    });
}

} // namespace wendle
