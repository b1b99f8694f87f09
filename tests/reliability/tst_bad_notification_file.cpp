// The notification centre's own file, damaged or hostile. Its requests are derived from the
// scheduled tasks, so whatever the file holds, the centre must come up without crashing or
// hanging, and the resynchronisation at launch must leave exactly the arrival request of each
// scheduled task, in a file that reads back the same.
#include "hostile_day_files.h"
#include "platform/desktop_notification_center.h"
#include "store/arrivals.h"
#include "support/store_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

using Bytes = std::function<QByteArray()>;

QJsonObject calendarRequest(const QString& identifier, const QJsonValue& year) {
    return {{u"identifier"_s, identifier},
            {u"title"_s, u"Dentist"_s},
            {u"body"_s, u"On your list today."_s},
            {u"sound"_s, true},
            {u"calendar"_s,
             QJsonObject{{u"year"_s, year}, {u"month"_s, 6}, {u"day"_s, 20}, {u"hour"_s, 8}}}};
}

QByteArray fileOf(const QJsonArray& pending) {
    return QJsonDocument(QJsonObject{{u"version"_s, 1}, {u"pending"_s, pending}}).toJson();
}

// Requests for later days whose tasks are no longer scheduled.
QByteArray staleArrivals(int count) {
    QJsonArray pending;
    for (int i = 0; i < count; ++i)
        pending.append(calendarRequest(
            u"arrival-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), 2026));
    return fileOf(pending);
}

// Requests of some other kind, each still waiting for its moment.
QByteArray waitingIntervals(int count) {
    QJsonArray pending;
    for (int i = 0; i < count; ++i)
        pending.append(
            QJsonObject{{u"identifier"_s, u"other-%1"_s.arg(i)},
                        {u"title"_s, u"Later"_s},
                        {u"interval"_s, QJsonObject{{u"seconds"_s, 86400},
                                                    {u"due"_s, u"2026-06-16T10:00:00.000Z"_s}}}});
    return fileOf(pending);
}

QList<NotificationRequest> arrivalsIn(const DesktopNotificationCenter& centre) {
    QList<NotificationRequest> arrivals;
    for (const NotificationRequest& request : centre.pendingRequests()) {
        if (request.identifier.startsWith(u"arrival-"))
            arrivals.append(request);
    }
    return arrivals;
}

} // namespace

Q_DECLARE_METATYPE(Bytes)

class BadNotificationFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldComeUpWithTheArrivalsOfTheScheduledTasks_data() {
        QTest::addColumn<Bytes>("bytes");
        const auto one = [](const QJsonObject& request) { return fileOf(QJsonArray{request}); };
        QTest::newRow("empty") << Bytes([] { return QByteArray(); });
        QTest::newRow("truncated") << Bytes([] { return staleArrivals(3).chopped(40); });
        QTest::newRow("invalid UTF-8") << Bytes([] {
            QByteArray bytes = staleArrivals(1);
            return bytes.replace("Dentist", "Dent\xFFist");
        });
        QTest::newRow("a million [") << Bytes([] { return openArrays(1000000); });
        QTest::newRow("a million nested objects") << Bytes([] { return openObjects(1000000); });
        QTest::newRow("a 50 MB title") << Bytes([=] {
            QJsonObject request = calendarRequest(u"arrival-0"_s, 2026);
            request.insert(u"title"_s, QString(50 * 1024 * 1024, u'x'));
            return one(request);
        });
        QTest::newRow("pending twice") << Bytes([] {
            QByteArray bytes = staleArrivals(1);
            return bytes.replace("\"pending\"", "\"pending\": [], \"pending\"");
        });
        QTest::newRow("numbers for the texts") << Bytes([=] {
            return one({{u"identifier"_s, 5}, {u"title"_s, 6}, {u"calendar"_s, 7}});
        });
        QTest::newRow("a text for the year")
            << Bytes([=] { return one(calendarRequest(u"arrival-1"_s, u"2026"_s)); });
        QTest::newRow("a year out of range")
            << Bytes([=] { return one(calendarRequest(u"arrival-2"_s, 1e300)); });
        QTest::newRow("seconds out of range") << Bytes([=] {
            return one({{u"identifier"_s, u"other"_s},
                        {u"interval"_s, QJsonObject{{u"seconds"_s, 1e300},
                                                    {u"due"_s, u"2026-06-16T10:00:00.000Z"_s}}}});
        });
        QTest::newRow("a due moment in the year 10000") << Bytes([=] {
            return one({{u"identifier"_s, u"other"_s},
                        {u"interval"_s, QJsonObject{{u"seconds"_s, 5},
                                                    {u"due"_s, u"9999-12-31T24:00:00.000Z"_s}}}});
        });
        QTest::newRow("pending is an object")
            << Bytes([] { return QByteArray(R"({"version":1,"pending":{"a":1}})"); });
        QTest::newRow("an array") << Bytes([] { return QByteArray("[1,2,3]"); });
        QTest::newRow("5,000 stale arrivals") << Bytes([] { return staleArrivals(5000); });
        QTest::newRow("5,000 waiting requests") << Bytes([] { return waitingIntervals(5000); });
    }
    void shouldComeUpWithTheArrivalsOfTheScheduledTasks() {
        QFETCH(Bytes, bytes);
        StoreFixture f;
        const ScheduledItem dentist{TaskId::createUuid(), u"2026-06-20"_s, task(u"Dentist"_s)};
        DayFile file;
        file.date = u"2026-06-15"_s;
        file.scheduled = ScheduledList{dentist};
        f.writeDayFile(file);
        QFile notifications(f.dataFolder() + u"/notifications.json"_s);
        QVERIFY(notifications.open(QIODevice::WriteOnly));
        notifications.write(bytes());
        notifications.close();

        DesktopNotificationCenter centre(f.dataFolder(), &f.time, &f.time,
                                         QDBusConnection(u"wendle-no-bus"_s));
        StoreServices services = f.services();
        services.notifications = &centre;
        Store store(services);
        store.resyncArrivalNotifications(); // as at launch

        const QList<NotificationRequest> arrivals = arrivalsIn(centre);
        QCOMPARE(arrivals.size(), 1);
        QCOMPARE(arrivals.first().identifier, arrivalIdentifier(dentist));
        QCOMPARE(arrivals.first().trigger, NotificationTrigger::calendarDay(QDate(2026, 6, 20), 8));

        // What it wrote reads back the same.
        QVERIFY(notifications.open(QIODevice::ReadOnly));
        QJsonParseError error;
        QJsonDocument::fromJson(notifications.readAll(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const DesktopNotificationCenter again(f.dataFolder(), &f.time, &f.time,
                                              QDBusConnection(u"wendle-no-bus"_s));
        QCOMPARE(again.pendingRequests(), centre.pendingRequests());
    }
};

QTEST_GUILESS_MAIN(BadNotificationFileTest)
#include "tst_bad_notification_file.moc"
