#pragma once

#include <QDBusAbstractInterface>

namespace wendle {

// logind's manager object, only for its sleep signal. The signal's name is the D-Bus one, so
// Qt D-Bus subscribes to it when something connects.
class LogindManager : public QDBusAbstractInterface {
    Q_OBJECT

public:
    LogindManager(const QDBusConnection& bus, QObject* parent);

Q_SIGNALS:
    void PrepareForSleep(bool start);
};

// Announces that the machine has woken from suspend (logind's PrepareForSleep(false)).
class SleepWatcher : public QObject {
    Q_OBJECT

public:
    SleepWatcher(const QDBusConnection& systemBus, QObject* parent = nullptr);

Q_SIGNALS:
    void woke();
};

} // namespace wendle
