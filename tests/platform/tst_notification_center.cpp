#include "platform/desktop_notification_center.h"
#include "platform/disk_io.h"
#include "support/manual_time.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

using namespace wendle;
using namespace wendle::test;
using namespace Qt::StringLiterals;

// The timing and the file of the centre, without any bus: every call to the notification
// service fails at once, which the centre does not notice. What reaches the service is checked
// in tst_notification_center_bus.
namespace {

// A disk that fills up on demand.
class FillingDisk final : public DiskIo {
public:
    bool full = false;
    bool writeFileAtomically(const QString& path, const QByteArray& data) override {
        if (!full)
            return DiskIo::writeFileAtomically(path, data);
        errno = ENOSPC;
        return false;
    }
};

struct CentreFixture {
    QTemporaryDir root;
    ManualTime time;
    std::shared_ptr<FillingDisk> disk = std::make_shared<FillingDisk>();
    std::unique_ptr<DesktopNotificationCenter> centre;

    explicit CentreFixture(QDateTime start = QDateTime(QDate(2026, 6, 15), QTime(10, 0)))
        : time(std::move(start)) {}

    QString dataFolder() const { return root.path() + u"/Wendle"_s; }
    QString filePath() const { return dataFolder() + u"/notifications.json"_s; }

    DesktopNotificationCenter& start() {
        centre.reset();
        centre = std::make_unique<DesktopNotificationCenter>(
            dataFolder(), &time, &time, QDBusConnection(u"wendle-no-bus"_s), disk);
        return *centre;
    }

    QStringList pendingIds() const {
        QStringList ids;
        for (const auto& r : centre->pendingRequests())
            ids.append(r.identifier);
        return ids;
    }

    void writeFile(const QByteArray& bytes) {
        QVERIFY(QDir().mkpath(dataFolder()));
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

NotificationRequest request(const QString& id, NotificationTrigger trigger) {
    return {id, u"Call the bank"_s, u"On your list today."_s, true, trigger};
}

} // namespace

class NotificationCenterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void calendarRequestFallsDueAtItsLocalHour_data() {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QDateTime>("due");
        QTest::newRow("two days on")
            << QDateTime(QDate(2026, 6, 15), QTime(10, 0)) << QDate(2026, 6, 17) << 8
            << QDateTime(QDate(2026, 6, 17), QTime(8, 0));
        // 21 and 23 hours later: the day is counted in the calendar, not in hours.
        QTest::newRow("clocks go forward")
            << QDateTime(QDate(2026, 3, 28), QTime(10, 0)) << QDate(2026, 3, 29) << 8
            << QDateTime(QDate(2026, 3, 29), QTime(8, 0));
        QTest::newRow("clocks go back")
            << QDateTime(QDate(2026, 10, 24), QTime(10, 0)) << QDate(2026, 10, 25) << 8
            << QDateTime(QDate(2026, 10, 25), QTime(8, 0));
        QTest::newRow("hour skipped by the change")
            << QDateTime(QDate(2026, 3, 28), QTime(10, 0)) << QDate(2026, 3, 29) << 1
            << QDateTime(QDate(2026, 3, 29), QTime(2, 0));
        QTest::newRow("months ahead")
            << QDateTime(QDate(2026, 6, 15), QTime(10, 0)) << QDate(2026, 11, 2) << 8
            << QDateTime(QDate(2026, 11, 2), QTime(8, 0));
    }
    void calendarRequestFallsDueAtItsLocalHour() {
        QFETCH(QDateTime, start);
        QFETCH(QDate, day);
        QFETCH(int, hour);
        QFETCH(QDateTime, due);
        CentreFixture f(start);
        DesktopNotificationCenter& centre = f.start();
        centre.submit(request(u"arrival-1"_s, NotificationTrigger::calendarDay(day, hour)));

        f.time.advance(start.msecsTo(due) - 1);
        QCOMPARE(f.pendingIds(), QStringList{u"arrival-1"_s});
        f.time.advance(1);
        QVERIFY(centre.pendingRequests().isEmpty());
        QCOMPARE(f.time.pendingCount(), 0); // nothing left armed
    }

    void intervalRequestFallsDueAfterItsSeconds() {
        CentreFixture f;
        DesktopNotificationCenter& centre = f.start();
        centre.submit(request(u"arrival-test"_s, NotificationTrigger::interval(5)));
        f.time.advance(4999);
        QCOMPARE(centre.pendingRequests().size(), 1);
        f.time.advance(1);
        QVERIFY(centre.pendingRequests().isEmpty());
    }

    void sameIdentifierReplacesAndWithdrawDisarms() {
        CentreFixture f;
        DesktopNotificationCenter& centre = f.start();
        const auto tuesday = NotificationTrigger::calendarDay(QDate(2026, 6, 16), 8);
        centre.submit(request(u"arrival-1"_s, tuesday));
        NotificationRequest renamed = request(u"arrival-1"_s, tuesday);
        renamed.title = u"Call the bank at nine"_s;
        centre.submit(renamed);
        centre.submit(request(u"other"_s, NotificationTrigger::calendarDay(QDate(2026, 6, 20), 8)));
        QCOMPARE(centre.pendingRequests().first(), renamed);
        QCOMPARE(centre.pendingRequests().size(), 2);

        centre.withdraw({u"arrival-1"_s, u"other"_s, u"never-submitted"_s});
        QVERIFY(centre.pendingRequests().isEmpty());
        QCOMPARE(f.time.pendingCount(), 0);
    }

    void pendingRequestsSurviveARestart() {
        CentreFixture f;
        const QList<NotificationRequest> submitted{
            request(u"arrival-A"_s, NotificationTrigger::calendarDay(QDate(2026, 6, 17), 8)),
            request(u"arrival-test"_s, NotificationTrigger::interval(5)),
            {u"reminder"_s, u"T\u00e9l\u00e9phoner \"ma\u00eetre\""_s, u"<b>&</b>"_s, false,
             NotificationTrigger::calendarDay(QDate(2027, 1, 4), 9)},
        };
        for (const auto& r : submitted)
            f.start().submit(r); // each through a fresh centre: the file is the only memory
        QCOMPARE(f.centre->pendingRequests(), submitted);

        f.time.advance(3000);
        f.start();
        QCOMPARE(f.centre->pendingRequests(), submitted);
        QCOMPARE(QFile(f.filePath()).permissions(),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                     QFileDevice::WriteUser);

        // The interval keeps the moment fixed when it was submitted.
        f.time.advance(1999);
        QCOMPARE(f.centre->pendingRequests().size(), 3);
        f.time.advance(1);
        QCOMPARE(f.pendingIds(), (QStringList{u"arrival-A"_s, u"reminder"_s}));
    }

    void fileFormat() {
        CentreFixture f;
        f.start().submit(
            request(u"arrival-A"_s, NotificationTrigger::calendarDay(QDate(2026, 6, 17), 8)));
        f.centre->submit(request(u"arrival-test"_s, NotificationTrigger::interval(5)));

        QFile file(f.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(root.value(u"version"_s).toInt(), 1);
        const QJsonArray pending = root.value(u"pending"_s).toArray();
        QCOMPARE(pending.size(), 2);
        const QJsonObject calendar{
            {u"identifier"_s, u"arrival-A"_s},
            {u"title"_s, u"Call the bank"_s},
            {u"body"_s, u"On your list today."_s},
            {u"sound"_s, true},
            {u"calendar"_s,
             QJsonObject{{u"year"_s, 2026}, {u"month"_s, 6}, {u"day"_s, 17}, {u"hour"_s, 8}}}};
        QCOMPARE(pending.at(0).toObject(), calendar);
        QCOMPARE(pending.at(1).toObject().value(u"interval"_s).toObject(),
                 (QJsonObject{{u"seconds"_s, 5}, {u"due"_s, u"2026-06-15T09:00:05.000Z"_s}}));
    }

    void missingOrUnreadableFileMeansNothingPending_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("{\"pending\": [");
        QTest::newRow("an array") << QByteArray("[1, 2]");
        QTest::newRow("entries without what they need") << QByteArray(R"({"version": 1, "pending": [
                 {"title": "no identifier", "calendar": {"year": 2026, "month": 6, "day": 17, "hour": 8}},
                 {"identifier": "no trigger"},
                 {"identifier": "bad due", "interval": {"seconds": 5, "due": "soon"}},
                 7]})");
    }
    void missingOrUnreadableFileMeansNothingPending() {
        QFETCH(QByteArray, bytes);
        CentreFixture f;
        QVERIFY(f.start().pendingRequests().isEmpty());
        QVERIFY(!QFile::exists(f.dataFolder())); // a start alone writes nothing

        f.writeFile(bytes);
        DesktopNotificationCenter& centre = f.start();
        QVERIFY(centre.pendingRequests().isEmpty());

        const auto later =
            request(u"arrival-A"_s, NotificationTrigger::calendarDay(QDate(2026, 6, 17), 8));
        centre.submit(later);
        QCOMPARE(f.start().pendingRequests(), QList<NotificationRequest>{later});
    }

    // The requests are derived from the day file: a write that fails keeps them for this run,
    // and the file on disk stays as it was.
    void failedWriteKeepsRequestsInMemoryAndTheFileIntact() {
        CentreFixture f;
        const auto first =
            request(u"arrival-A"_s, NotificationTrigger::calendarDay(QDate(2026, 6, 17), 8));
        const auto second =
            request(u"arrival-B"_s, NotificationTrigger::calendarDay(QDate(2026, 6, 18), 8));
        f.start().submit(first);
        QCOMPARE(QFile(f.dataFolder()).permissions(),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                     QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);

        f.disk->full = true;
        f.centre->submit(second);
        QCOMPARE(f.pendingIds(), (QStringList{u"arrival-A"_s, u"arrival-B"_s}));
        f.disk->full = false;
        QCOMPARE(f.start().pendingRequests(), QList<NotificationRequest>{first});
    }

    void answersAllowedWithoutAsking() {
        CentreFixture f;
        DesktopNotificationCenter& centre = f.start();
        QCOMPARE(centre.permission(), NotificationPermission::allowed);
        std::optional<bool> granted;
        centre.requestPermission([&](bool answer) { granted = answer; });
        QCOMPARE(granted, std::optional(true));
    }
};

QTEST_GUILESS_MAIN(NotificationCenterTest)
#include "tst_notification_center.moc"
