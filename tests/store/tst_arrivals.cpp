#include "store/arrivals.h"
#include "support/fake_notification_center.h"
#include "support/store_fixture.h"

#include <QTest>

using namespace wendle;
using namespace wendle::test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(wendle::NotificationTrigger)

namespace {

// The fixture's clock starts on Monday 2026-06-15 at 10:00.
const QDate today(2026, 6, 15);

struct ArrivalFixture : StoreFixture {
    FakeNotificationCenter center;

    // Starts the store as the application does: construction, then the launch resync.
    Store& launch() {
        StoreServices s = services();
        s.notifications = &center;
        store = std::make_unique<Store>(s);
        store->resyncArrivalNotifications();
        return *store;
    }
};

ScheduledItem entry(const QString& text, const DayKey& date) {
    return {QUuid::createUuid(), date, task(text)};
}

NotificationTrigger eightOn(QDate date) {
    return NotificationTrigger::calendarDay(date, 8);
}

NotificationRequest pendingRequest(const QString& identifier, NotificationTrigger trigger) {
    return {identifier, QStringLiteral("earlier"), QStringLiteral("body"), true, trigger};
}

} // namespace

class ArrivalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sendingToALaterDayRequestsEightOClockThatDay() {
        ArrivalFixture f;
        Store& store = f.launch();
        const TodoItem sent = store.items().first();
        store.sendToDay(sent, QStringLiteral("2026-06-17"));

        QCOMPARE(store.scheduled().size(), 1);
        const ScheduledItem& waiting = store.scheduled().first();
        QCOMPARE(f.center.pending.size(), 1);
        const NotificationRequest request = f.center.pending.first();
        const QString expectedId =
            QStringLiteral("arrival-") + waiting.id.toString(QUuid::WithoutBraces).toUpper();
        QCOMPARE(request.identifier, expectedId);
        QCOMPARE(request.identifier.size(), 44);
        QVERIFY(!request.identifier.contains(
            sent.id.toString(QUuid::WithoutBraces).toUpper())); // the entry's id, not the task's
        QCOMPARE(request.title, sent.text);
        QCOMPARE(request.body, QStringLiteral("On your list today."));
        QVERIFY(request.defaultSound);
        QCOMPARE(request.trigger, eightOn(QDate(2026, 6, 17)));
    }

    void onlyLaterParsableDaysGetARequest_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QDate>("expected"); // null: no request
        QTest::newRow("tomorrow") << u"2026-06-16"_s << QDate(2026, 6, 16);
        QTest::newRow("next year") << u"2027-01-04"_s << QDate(2027, 1, 4);
        QTest::newRow("today") << u"2026-06-15"_s << QDate();
        QTest::newRow("yesterday") << u"2026-06-14"_s << QDate();
        QTest::newRow("no such day") << u"2026-09-31"_s << QDate();
        QTest::newRow("not a day key") << u"2026-6-20"_s << QDate();
    }
    void onlyLaterParsableDaysGetARequest() {
        QFETCH(QString, date);
        QFETCH(QDate, expected);
        ArrivalFixture f;
        Store& store = f.launch();
        const ScheduledItem waiting = entry(u"Water the plants"_s, date);
        store.setScheduled({waiting});

        if (expected.isNull()) {
            QVERIFY(f.center.pending.isEmpty());
            return;
        }
        QCOMPARE(f.center.identifiers(), QStringList{arrivalIdentifier(waiting)});
        QCOMPARE(f.center.pending.first().trigger, eightOn(expected));
    }

    void scheduledChangesReplaceOrWithdrawTheRequest_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("stillPending");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QDate>("day");
        QTest::newRow("remove") << u"remove"_s << false << QString() << QDate();
        QTest::newRow("bring forward") << u"bringForward"_s << false << QString() << QDate();
        QTest::newRow("edit text")
            << u"edit"_s << true << u"Call the bank at nine"_s << QDate(2026, 6, 17);
        QTest::newRow("move to another day")
            << u"move"_s << true << u"Call the bank"_s << QDate(2026, 6, 25);
    }
    void scheduledChangesReplaceOrWithdrawTheRequest() {
        QFETCH(QString, change);
        QFETCH(bool, stillPending);
        QFETCH(QString, title);
        QFETCH(QDate, day);
        ArrivalFixture f;
        Store& store = f.launch();
        const ScheduledItem bank = entry(u"Call the bank"_s, u"2026-06-17"_s);
        const ScheduledItem rent = entry(u"Pay the rent"_s, u"2026-06-20"_s);
        store.setScheduled({bank, rent});
        QCOMPARE(f.center.pending.size(), 2);

        if (change == u"remove") {
            store.removeScheduled(bank.id);
        } else if (change == u"bringForward") {
            store.bringForward(bank.id);
        } else if (change == u"edit") {
            store.editScheduled(bank.id, title);
        } else {
            store.editScheduled(bank.id, u"Call the bank >25/6"_s);
        }

        const auto after = f.center.request(arrivalIdentifier(bank));
        QCOMPARE(after.has_value(), stillPending);
        if (after) {
            QCOMPARE(after->title, title);
            QCOMPARE(after->trigger, eightOn(day));
        }
        const auto other = f.center.request(arrivalIdentifier(rent));
        QVERIFY(other);
        QCOMPARE(other->trigger, eightOn(QDate(2026, 6, 20)));
        QCOMPARE(f.center.pending.size(), stillPending ? 2 : 1);
    }

    void resyncKeepsTodaysAndForeignRequestsOnly_data() {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<NotificationTrigger>("trigger");
        QTest::addColumn<bool>("survives");
        QTest::newRow("arrival today, entry gone")
            << u"arrival-8B0F2C1E-2D5A-4C8E-9A51-0F6B7E3D2C11"_s << eightOn(today) << true;
        QTest::newRow("arrival yesterday") << u"arrival-1D7E5F20-6B3C-4A9D-8E42-7C1B0A9F5E33"_s
                                           << eightOn(today.addDays(-1)) << true;
        QTest::newRow("arrival later, entry gone")
            << u"arrival-5E9A3B47-0C2D-4F1E-B863-2A4D6F8B1C55"_s << eightOn(today.addDays(3))
            << false;
        QTest::newRow("arrival test, interval")
            << u"arrival-test"_s << NotificationTrigger::interval(5) << false;
        QTest::newRow("arrival, components name no day")
            << u"arrival-bad"_s
            << NotificationTrigger{NotificationTrigger::Kind::calendar, 2026, 2, 30, 8, 0} << false;
        QTest::newRow("foreign, later day") << u"reminder-1"_s << eightOn(today.addDays(3)) << true;
        QTest::newRow("foreign, interval")
            << u"Arrival-upper-case"_s << NotificationTrigger::interval(60) << true;
    }
    void resyncKeepsTodaysAndForeignRequestsOnly() {
        QFETCH(QString, identifier);
        QFETCH(NotificationTrigger, trigger);
        QFETCH(bool, survives);
        ArrivalFixture f;
        const NotificationRequest earlier = pendingRequest(identifier, trigger);
        f.center.pending = {earlier};

        f.launch(); // no scheduled entries at all

        QCOMPARE(f.center.request(identifier).has_value(), survives);
        if (survives)
            QCOMPARE(*f.center.request(identifier), earlier);
    }

    void undoAndRedoResync() {
        ArrivalFixture f;
        Store& store = f.launch();
        store.sendToDay(store.items().first(), u"2026-06-18"_s);
        const QString id = arrivalIdentifier(store.scheduled().first());
        QCOMPARE(f.center.identifiers(), QStringList{id});

        store.undo();
        QVERIFY(store.scheduled().isEmpty());
        QVERIFY(f.center.pending.isEmpty());

        store.redo();
        QCOMPARE(f.center.identifiers(), QStringList{id});
    }

    void rolloverLeavesTheArrivingDaysRequestPending() {
        ArrivalFixture f;
        Store& store = f.launch();
        const ScheduledItem waiting = entry(u"Dentist"_s, u"2026-06-16"_s);
        store.setScheduled({waiting});
        const auto request = f.center.request(arrivalIdentifier(waiting));
        QVERIFY(request);

        f.time.advance(14 * 3600 * 1000); // Tuesday, 00:00
        store.rolloverIfNeeded();

        QVERIFY(store.scheduled().isEmpty());
        QCOMPARE(store.items().last().text, u"Dentist"_s);
        QCOMPARE(f.center.pending, QList<NotificationRequest>{*request}); // still shown at 08:00
    }

    void loadingIsInertUntilTheLaunchResync() {
        ArrivalFixture f;
        DayFile file;
        file.version = 1;
        file.date = u"2026-06-15"_s;
        file.items = {task(u"Stay"_s)};
        file.scheduled = ScheduledList{entry(u"Later"_s, u"2026-06-19"_s)};
        f.writeDayFile(file);

        StoreServices s = f.services();
        s.notifications = &f.center;
        f.store = std::make_unique<Store>(s);
        QCOMPARE(f.center.submitCalls, 0);
        QVERIFY(f.center.withdrawCalls.isEmpty());

        f.store->resyncArrivalNotifications();
        QCOMPARE(f.center.identifiers(),
                 QStringList{arrivalIdentifier(f.store->scheduled().first())});
    }

    void resyncsCloseTogetherLeaveTheSamePendingSetAsOne() {
        ArrivalFixture f;
        Store& store = f.launch();
        store.setScheduled({entry(u"A"_s, u"2026-06-16"_s), entry(u"B"_s, u"2026-07-01"_s)});
        const QList<NotificationRequest> once = f.center.pending;

        store.resyncArrivalNotifications();
        store.resyncArrivalNotifications();
        QCOMPARE(f.center.pending, once);
    }

    void questionsAnsweredInTurnEndWithTheLatestEntries() {
        ArrivalFixture f;
        f.center.state = NotificationPermission::notDetermined;
        Store& store = f.launch();
        const ScheduledItem first = entry(u"First"_s, u"2026-06-16"_s);
        const ScheduledItem second = entry(u"Second"_s, u"2026-06-17"_s);
        store.setScheduled({first});
        store.setScheduled({second});
        QCOMPARE(f.center.unansweredQuestions(), 2);

        f.center.answerPermission(true);
        f.center.answerPermission(true);
        QCOMPARE(f.center.identifiers(), QStringList{arrivalIdentifier(second)});
    }

    void permissionIsAskedOnlyOnceThereIsAnUpcomingEntry() {
        ArrivalFixture f;
        f.center.state = NotificationPermission::notDetermined;
        Store& store = f.launch();
        store.setScheduled({entry(u"Today"_s, u"2026-06-15"_s)});
        QCOMPARE(f.center.permissionQuestions, 0);

        const ScheduledItem later = entry(u"Later"_s, u"2026-06-20"_s);
        store.setScheduled({later});
        QCOMPARE(f.center.permissionQuestions, 1);
        QVERIFY(f.center.pending.isEmpty()); // nothing before the answer

        f.center.answerPermission(true);
        QCOMPARE(f.center.identifiers(), QStringList{arrivalIdentifier(later)});
    }

    void refusedOrDeniedPermissionSubmitsNothing() {
        ArrivalFixture f;
        f.center.state = NotificationPermission::notDetermined;
        Store& store = f.launch();
        store.setScheduled({entry(u"Later"_s, u"2026-06-20"_s)});
        f.center.answerPermission(false);
        QCOMPARE(f.center.submitCalls, 0);

        // Denied from now on: no further question, still nothing submitted.
        store.setScheduled({entry(u"Much later"_s, u"2026-08-20"_s)});
        QCOMPARE(f.center.permissionQuestions, 1);
        QCOMPARE(f.center.submitCalls, 0);
        QVERIFY(f.center.withdrawCalls.isEmpty());
    }

    void anAnswerAfterTheStoreIsGoneIsIgnored() {
        ArrivalFixture f;
        f.center.state = NotificationPermission::notDetermined;
        f.launch().setScheduled({entry(u"Later"_s, u"2026-06-20"_s)});
        f.store.reset();
        f.center.answerPermission(true);
        QCOMPARE(f.center.submitCalls, 0);
    }

    void testArrivalIsWithdrawnByTheNextResync() {
        ArrivalFixture f;
        Store& store = f.launch();
        submitTestArrival(f.center, u"Does this show?"_s);
        const NotificationRequest expected{u"arrival-test"_s, u"Does this show?"_s,
                                           u"On your list today."_s, true,
                                           NotificationTrigger::interval(5)};
        QCOMPARE(f.center.pending, QList<NotificationRequest>{expected});

        store.resyncArrivalNotifications();
        QVERIFY(f.center.pending.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ArrivalsTest)
#include "tst_arrivals.moc"
