#include "platform/tray_host_watcher.h"
#include "private_bus.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

// The status-notifier host as the session bus shows it: the watcher's name, owned by a second
// connection to a bus of the test's own.
class TrayHostWatcherTest : public QObject {
    Q_OBJECT

    PrivateBus m_bus;
    const QString m_name = u"org.kde.StatusNotifierWatcher"_s;

    QDBusConnection tray() const {
        return QDBusConnection::connectToBus(m_bus.address(), u"tray"_s);
    }

private Q_SLOTS:
    void initTestCase() {
        if (!PrivateBus::toolsPresent())
            QSKIP("dbus-daemon is not installed");
        QVERIFY(!m_bus.start().isEmpty());
        QVERIFY(tray().isConnected());
    }

    void cleanupTestCase() { QDBusConnection::disconnectFromBus(u"tray"_s); }

    void cleanup() { tray().unregisterService(m_name); }

    void shouldFollowAHostThatComesAndGoes() {
        TrayHostWatcher watcher(m_bus.connection());
        QSignalSpy available(&watcher, &TrayHostWatcher::available);
        QSignalSpy lost(&watcher, &TrayHostWatcher::lost);
        watcher.start();
        QVERIFY(!watcher.isAvailable());

        QVERIFY(tray().registerService(m_name));
        QVERIFY(available.wait(10000));
        QVERIFY(watcher.isAvailable());

        QVERIFY(tray().unregisterService(m_name));
        QVERIFY(lost.wait(10000));
        QVERIFY(!watcher.isAvailable());

        QVERIFY(tray().registerService(m_name));
        QVERIFY(available.wait(10000));
        QCOMPARE(available.count(), 2);
        QCOMPARE(lost.count(), 1);
    }

    void shouldFindAHostThatWasThereFirst() {
        QVERIFY(tray().registerService(m_name));
        TrayHostWatcher watcher(m_bus.connection());
        QSignalSpy available(&watcher, &TrayHostWatcher::available);
        watcher.start();
        QVERIFY(available.wait(10000));
        QVERIFY(watcher.isAvailable());
    }

    void shouldHaveNoHostWithoutASessionBus() {
        TrayHostWatcher watcher(QDBusConnection(u"no such connection"_s));
        QSignalSpy available(&watcher, &TrayHostWatcher::available);
        watcher.start();
        QVERIFY(!watcher.isAvailable());
        QCOMPARE(available.count(), 0);
    }
};

QTEST_MAIN(TrayHostWatcherTest)
#include "tst_tray_host_watcher.moc"
