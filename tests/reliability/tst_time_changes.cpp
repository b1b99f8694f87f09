// The day changes under the running application in every awkward way: a midnight that does
// not exist (America/Santiago, 6 September 2026), an hour that comes twice (America/Havana,
// 1 November 2026), a time zone where it is already tomorrow and back, the clock set back a
// day, and a suspend over midnight that only logind's wake signal reports. The application
// delegate's own wiring runs: its day watcher, with logind and timedated from dbusmock on a
// private bus standing in for the system bus. Each change gives exactly one rollover, with the
// right day keys, and no task is lost.
#include "app/app_delegate.h"
#include "day_state.h"
#include "platform/day_watcher.h"
#include "platform/private_bus.h"
#include "support/manual_time.h"
#include "support/real_desktop.h"

#include <QApplication>
#include <QDBusMessage>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// The process's time zone for the life of the object.
class Zone {
public:
    explicit Zone(const QByteArray& name)
        : m_before(qgetenv("TZ")) {
        set(name);
    }
    ~Zone() { set(m_before); }
    static void set(const QByteArray& name) {
        qputenv("TZ", name);
        tzset();
    }

private:
    QByteArray m_before;
};

QDateTime utc(int year, int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
}

// The running application over a day file: today's list, a tomorrow list and a task waiting
// for the next day. All moments are instants, so a new time zone moves the local day only.
struct Running {
    QTemporaryDir dir;
    QSettings prefs{dir.filePath(u"Wendle.conf"_s), QSettings::IniFormat};
    ManualTime time;
    DesktopServices desktop;
    std::unique_ptr<AppDelegate> delegate;
    int rollovers = 0;

    Running(const QDateTime& start, const DayKey& fileDate, const DayKey& nextDay)
        : time(start) {
        DayFile file;
        file.version = 1;
        file.date = fileDate;
        TodoItem pinned = TodoItem::make(u"Pinned"_s);
        pinned.pinnedTop = true;
        TodoItem daily = TodoItem::make(u"Daily"_s);
        daily.repeats = true;
        file.items = {TodoItem::make(u"Open"_s), pinned, daily};
        file.tomorrow = TodoList{TodoItem::make(u"From tomorrow"_s)};
        file.scheduled =
            ScheduledList{{TaskId::createUuid(), nextDay, TodoItem::make(u"Arrives"_s)}};
        QDir().mkpath(dir.filePath(u"data/Wendle"_s));
        QFile out(dir.filePath(u"data/Wendle/today.json"_s));
        if (out.open(QIODevice::WriteOnly))
            out.write(encodeDayFile(file));
        out.close();

        AppServices services;
        services.prefs = &prefs;
        services.dataRoot = dir.filePath(u"data"_s);
        services.clock = &time;
        services.scheduler = &time;
        provideRealDesktop(services, desktop);
        delegate = std::make_unique<AppDelegate>(services);
        delegate->applicationDidFinishLaunching();
        QCoreApplication::processEvents(); // the system sources are added on the next turn
        // A rollover empties the tomorrow list, once.
        QObject::connect(&store(), &Store::tomorrowChanged, [this] { ++rollovers; });
    }

    Store& store() const { return delegate->store(); }

    bool hasBackupOf(const DayKey& day) const {
        return QFile::exists(store().dataFolder() + u"/Backups/today-"_s + day + u".json"_s);
    }

    // Every task of the day file is on today's list or filed, once.
    QStringList everyTask() const {
        QStringList texts;
        for (const TodoItem& item : store().items())
            texts.append(item.text);
        for (const ArchiveDay& day : store().archive()) {
            for (const ArchivedItem& entry : day.items)
                texts.append(entry.text);
        }
        for (const TodoItem& item : store().tomorrow())
            texts.append(item.text);
        for (const ScheduledItem& entry : store().scheduled())
            texts.append(entry.item.text);
        texts.sort();
        return texts;
    }
};

const QStringList allTasks{u"Arrives"_s, u"Daily"_s, u"From tomorrow"_s, u"Open"_s, u"Pinned"_s};

// The day closed into the archive as it should: the open task filed, the pinned and the
// repeating ones kept, the tomorrow list and the day's arrival joined.
void checkClosed(const Running& r, const DayKey& closed, const DayKey& today) {
    QCOMPARE(r.store().storedDate(), today);
    QVERIFY(!r.store().archive().isEmpty());
    QCOMPARE(r.store().archive().first().date, closed);
    QCOMPARE(r.store().archive().first().items.size(), 1);
    QCOMPARE(r.store().archive().first().items.first().text, u"Open"_s);
    QStringList list;
    for (const TodoItem& item : r.store().items())
        list.append(item.text);
    QCOMPARE(list, (QStringList{u"Pinned"_s, u"Daily"_s, u"From tomorrow"_s, u"Arrives"_s}));
    QVERIFY(r.hasBackupOf(closed));
    QCOMPARE(bytesOf(r.store().fileURL()), encodedState(r.store()));
}

} // namespace

class TimeChangesTest : public QObject {
    Q_OBJECT

    PrivateBus bus;

    void call(const QString& service, const QString& path, const QString& interface,
              const QString& method, const QVariantList& args) {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(args);
        const QDBusMessage reply = bus.connection().call(message);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    }

    void prepareForSleep(bool start) {
        call(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
             u"org.freedesktop.DBus.Mock"_s, u"EmitSignal"_s,
             {u"org.freedesktop.login1.Manager"_s, u"PrepareForSleep"_s, u"b"_s,
              QVariantList{start}});
    }

    // timedated says the zone changed; the process's zone follows, as it would from the new
    // /etc/localtime.
    void changeZone(Running& r, const QByteArray& zone) {
        QSignalSpy rechecked(&r.delegate->dayWatcher(), &DayWatcher::dayMayHaveChanged);
        Zone::set(zone);
        call(u"org.freedesktop.timedate1"_s, u"/org/freedesktop/timedate1"_s,
             u"org.freedesktop.timedate1"_s, u"SetTimezone"_s, {QString::fromUtf8(zone), false});
        QVERIFY(rechecked.wait(10000));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!PrivateBus::toolsPresent())
            QSKIP("dbus-daemon or /usr/bin/python3 (python3-dbusmock) is missing");
        QVERIFY(!bus.start().isEmpty());
        QVERIFY(bus.startMock({u"--system"_s, u"--template"_s, u"logind"_s},
                              u"org.freedesktop.login1"_s, true));
        QVERIFY(bus.startMock({u"--system"_s, u"--template"_s, u"timedated"_s},
                              u"org.freedesktop.timedate1"_s, true));
        // Before anything opens the system bus.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
    }

    // 23:00 on 5 September, then the clock runs: midnight is skipped, 01:00 comes at once.
    void shouldRollOverOnceAcrossAMissingMidnight() {
        const Zone zone("America/Santiago");
        Running r(utc(2026, 9, 6, 3), u"2026-09-05"_s, u"2026-09-06"_s);
        QCOMPARE(r.rollovers, 0);
        r.time.advance(3 * 3600 * 1000); // to 03:00 local
        QCOMPARE(r.rollovers, 1);
        checkClosed(r, u"2026-09-05"_s, u"2026-09-06"_s);
        QCOMPARE(r.everyTask(), allTasks);
        r.time.advance(22 * 3600 * 1000); // through the rest of the short day, to 01:00
        QCOMPARE(r.rollovers, 2);
        QCOMPARE(r.store().storedDate(), u"2026-09-07"_s);
    }

    // 23:30 on 31 October; at 01:00 the clock goes back to 00:00, and the day stays.
    void shouldRollOverOnceAcrossARepeatedHour() {
        const Zone zone("America/Havana");
        Running r(utc(2026, 11, 1, 3, 30), u"2026-10-31"_s, u"2026-11-01"_s);
        r.time.advance(40 * 60 * 1000); // 00:10, the first time
        QCOMPARE(r.rollovers, 1);
        checkClosed(r, u"2026-10-31"_s, u"2026-11-01"_s);
        r.time.advance(2 * 3600 * 1000); // through 00:00-01:00 again, to 01:10 standard time
        QCOMPARE(r.rollovers, 1);
        QCOMPARE(r.store().storedDate(), u"2026-11-01"_s);
        QCOMPARE(r.everyTask(), allTasks);
        r.time.advance(23 * 3600 * 1000); // the long day ends
        QCOMPARE(r.rollovers, 2);
        QCOMPARE(r.store().storedDate(), u"2026-11-02"_s);
    }

    // 20:00 in London is 09:00 the next morning on Kiritimati; going back makes it today
    // again, which is a day change too (only equality counts).
    void shouldRollOverOnceForEachTimeZoneChange() {
        const Zone zone("Europe/London");
        Running r(utc(2026, 6, 15, 19), u"2026-06-15"_s, u"2026-06-16"_s);
        changeZone(r, "Pacific/Kiritimati");
        QCOMPARE(r.rollovers, 1);
        checkClosed(r, u"2026-06-15"_s, u"2026-06-16"_s);
        QCOMPARE(r.delegate->dayWatcher().nextMidnight(), utc(2026, 6, 16, 10));
        r.delegate->dayWatcher().recheck(); // a second trigger for the same change
        QCOMPARE(r.rollovers, 1);

        changeZone(r, "Europe/London");
        QCOMPARE(r.rollovers, 2);
        QCOMPARE(r.store().storedDate(), u"2026-06-15"_s);
        QCOMPARE(r.store().archive().first().date, u"2026-06-16"_s); // the open tasks of then
        QVERIFY(r.hasBackupOf(u"2026-06-16"_s));
        QCOMPARE(r.everyTask(), allTasks);
        QCOMPARE(r.delegate->dayWatcher().nextMidnight(), utc(2026, 6, 15, 23));
    }

    // The clock is set back a day by hand; the kernel reports the jump and the watcher
    // rechecks (the clock-jump source only calls recheck, so the test does the same).
    void shouldRollOverOnceWhenTheClockIsSetBack() {
        const Zone zone("Europe/London");
        Running r(utc(2026, 6, 16, 9), u"2026-06-16"_s, u"2026-06-17"_s);
        r.time.set(utc(2026, 6, 15, 9));
        r.delegate->dayWatcher().recheck();
        QCOMPARE(r.rollovers, 1);
        QCOMPARE(r.store().storedDate(), u"2026-06-15"_s);
        QCOMPARE(r.store().archive().first().date, u"2026-06-16"_s);
        QCOMPARE(r.everyTask(), allTasks);
        r.delegate->dayWatcher().recheck();
        QCOMPARE(r.rollovers, 1);
        QCOMPARE(r.delegate->dayWatcher().nextMidnight(), utc(2026, 6, 15, 23));
    }

    // Suspended at 23:50, resumed at 07:30: the midnight timer never fired (it counts only
    // waking time); logind's wake signal brings the day change.
    void shouldRollOverOnceAfterASuspendOverMidnight() {
        const Zone zone("Europe/London");
        Running r(utc(2026, 6, 15, 22, 50), u"2026-06-15"_s, u"2026-06-16"_s);
        QSignalSpy rechecked(&r.delegate->dayWatcher(), &DayWatcher::dayMayHaveChanged);
        prepareForSleep(true);
        r.time.set(utc(2026, 6, 16, 6, 30));
        QCOMPARE(r.rollovers, 0);
        prepareForSleep(false);
        QVERIFY(rechecked.wait(10000));
        QCOMPARE(r.rollovers, 1);
        checkClosed(r, u"2026-06-15"_s, u"2026-06-16"_s);
        QCOMPARE(r.everyTask(), allTasks);
        r.time.advance(60 * 1000); // the late midnight timer, if any, changes nothing
        QCOMPARE(r.rollovers, 1);
        QCOMPARE(r.delegate->dayWatcher().nextMidnight(), utc(2026, 6, 16, 23));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TimeChangesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_time_changes.moc"
