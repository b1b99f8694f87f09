#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <list>

namespace wendle::test {

// A D-Bus daemon of the test's own, with no service directories, and python3-dbusmock services
// on it, so that no test reaches the machine's buses. Everything started is ended by its pid.
class PrivateBus {
public:
    PrivateBus() = default;
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    ~PrivateBus() {
        for (QProcess& mock : m_mocks)
            stop(mock);
        QDBusConnection::disconnectFromBus(connectionName());
        stop(m_daemon);
    }

    static bool toolsPresent() {
        return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() &&
               QFile::exists(QStringLiteral("/usr/bin/python3"));
    }

    // Starts the daemon; the address is empty when it did not start.
    QString start() {
        QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return {};
        // No service directories: nothing on this bus is started on demand.
        const QString text =
            QStringLiteral("<!DOCTYPE busconfig PUBLIC"
                           " \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                           "<auth>EXTERNAL</auth><policy context=\"default\">"
                           "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                           "<allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                           "</policy></busconfig>\n")
                .arg(m_dir.path());
        config.write(text.toUtf8());
        config.close();
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                        QStringLiteral("--config-file=") + config.fileName()});
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(10000))
            return {};
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
        return m_address;
    }

    QString address() const { return m_address; }
    // One name for each bus, so that two buses in one test are two connections.
    QString connectionName() const { return QStringLiteral("wendle-private-bus:") + m_dir.path(); }
    QDBusConnection connection() const {
        return QDBusConnection::connectToBus(m_address, connectionName());
    }

    // Starts "python3 -m dbusmock" with args on this bus (as its system bus when asked) and
    // waits until it owns name.
    bool startMock(const QStringList& args, const QString& name, bool asSystemBus) {
        QProcess& mock = m_mocks.emplace_back();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(asSystemBus ? QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS")
                               : QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   m_address);
        mock.setProcessEnvironment(env);
        mock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mock.start(QStringLiteral("/usr/bin/python3"),
                   QStringList{QStringLiteral("-m"), QStringLiteral("dbusmock")} + args);
        if (!mock.waitForStarted())
            return false;
        QDBusConnection bus = connection();
        QDBusServiceWatcher watcher(name, bus, QDBusServiceWatcher::WatchForRegistration);
        QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);
        if (bus.interface()->isServiceRegistered(name))
            return true;
        return registered.wait(30000);
    }

private:
    static void stop(QProcess& process) {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    std::list<QProcess> m_mocks;
};

} // namespace wendle::test
