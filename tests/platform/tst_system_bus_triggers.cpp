#include "platform/day_watcher.h"
#include "platform/sleep_watcher.h"
#include "platform/time_zone_watcher.h"
#include "private_bus.h"
#include "support/manual_time.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

// logind's wake signal and timedated's time-zone change, from dbusmock templates on a private
// bus that stands in for the system bus.
class SystemBusTriggersTest : public QObject {
    Q_OBJECT

    PrivateBus bus;

    void emitOnMock(const QString& service, const QString& path, const QString& interface,
                    const QString& name, const QString& signature, const QVariantList& args) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            service, path, u"org.freedesktop.DBus.Mock"_s, u"EmitSignal"_s);
        call << interface << name << signature << args;
        const QDBusMessage reply = bus.connection().call(call);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    }

    void prepareForSleep(bool start) {
        emitOnMock(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
                   u"org.freedesktop.login1.Manager"_s, u"PrepareForSleep"_s, u"b"_s, {start});
    }

private Q_SLOTS:
    void initTestCase() {
        if (!PrivateBus::toolsPresent())
            QSKIP("dbus-daemon or /usr/bin/python3 is missing");
        QVERIFY(!bus.start().isEmpty());
        QVERIFY(bus.startMock({u"--system"_s, u"--template"_s, u"logind"_s},
                              u"org.freedesktop.login1"_s, true));
        QVERIFY(bus.startMock({u"--system"_s, u"--template"_s, u"timedated"_s},
                              u"org.freedesktop.timedate1"_s, true));
    }

    void shouldAnnounceWakeButNotSuspend() {
        SleepWatcher watcher(bus.connection());
        QSignalSpy woke(&watcher, &SleepWatcher::woke);
        prepareForSleep(true);
        prepareForSleep(false);
        QVERIFY(woke.wait(10000));
        QCOMPARE(woke.count(), 1); // signals arrive in order, so the suspend one came first
    }

    void shouldRecheckTheDayAndRearmAfterWake() {
        // The watcher's own sources on the system bus, which is the private one here.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
        ManualTime time(QDateTime(QDate(2026, 6, 15), QTime(23, 0)));
        DayWatcher watcher(time, time);
        watcher.start();
        watcher.watchSystem();
        QSignalSpy changed(&watcher, &DayWatcher::dayMayHaveChanged);
        // Suspended over midnight: the clock moved on but the monotonic timer did not fire.
        time.set(QDateTime(QDate(2026, 6, 16), QTime(7, 30)));
        prepareForSleep(false);
        QVERIFY(changed.wait(10000));
        QCOMPARE(watcher.nextMidnight(), QDateTime(QDate(2026, 6, 17), QTime(0, 0)));
        QCOMPARE(time.pendingCount(), 1);
    }

    void shouldAnnounceATimeZoneSetThroughTimedated() {
        QTemporaryDir etc;
        TimeZoneWatcher watcher(bus.connection(), nullptr, etc.filePath(u"localtime"_s));
        QSignalSpy changed(&watcher, &TimeZoneWatcher::timeZoneChanged);
        QDBusMessage set = QDBusMessage::createMethodCall(
            u"org.freedesktop.timedate1"_s, u"/org/freedesktop/timedate1"_s,
            u"org.freedesktop.timedate1"_s, u"SetTimezone"_s);
        set << u"Pacific/Kiritimati"_s << false;
        const QDBusMessage reply = bus.connection().call(set);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        QVERIFY(changed.wait(10000));
    }

    void shouldAnnounceAReplacedZoneFile() {
        QTemporaryDir etc;
        const QString zone = etc.filePath(u"localtime"_s);
        QVERIFY(QFile::link(u"/usr/share/zoneinfo/Europe/London"_s, zone));
        TimeZoneWatcher watcher(bus.connection(), nullptr, zone);
        QSignalSpy changed(&watcher, &TimeZoneWatcher::timeZoneChanged);
        // An unrelated file in the same folder is no change.
        QFile other(etc.filePath(u"hostname"_s));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        // Replaced the way tools do it: a new link renamed over the old one.
        const QString fresh = etc.filePath(u"localtime.new"_s);
        QVERIFY(QFile::link(u"/usr/share/zoneinfo/Asia/Tokyo"_s, fresh));
        QVERIFY(std::rename(qPrintable(fresh), qPrintable(zone)) == 0);
        QVERIFY(changed.wait(10000));
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_GUILESS_MAIN(SystemBusTriggersTest)
#include "tst_system_bus_triggers.moc"
