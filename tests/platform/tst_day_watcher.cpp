#include "platform/day_watcher.h"
#include "support/manual_time.h"

#include <QSignalSpy>
#include <QTest>

using namespace wendle;
using namespace wendle::test;

class DayWatcherTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldFireAtEachLocalMidnight() {
        ManualTime time(QDateTime(QDate(2026, 6, 15), QTime(22, 30)));
        DayWatcher watcher(time, time);
        QSignalSpy changed(&watcher, &DayWatcher::dayMayHaveChanged);
        watcher.start();
        QCOMPARE(watcher.nextMidnight(), QDateTime(QDate(2026, 6, 16), QTime(0, 0)));
        time.advance(90 * 60 * 1000 - 1);
        QCOMPARE(changed.count(), 0);
        time.advance(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(watcher.nextMidnight(), QDateTime(QDate(2026, 6, 17), QTime(0, 0)));
        time.advance(24 * 3600 * 1000);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(time.pendingCount(), 1); // no polling: only the next midnight is armed
    }

    void shouldRearmAfterAClockJump() {
        ManualTime time(QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
        DayWatcher watcher(time, time);
        QSignalSpy changed(&watcher, &DayWatcher::dayMayHaveChanged);
        watcher.start();
        // Set back two days: the earlier midnight timer must not survive.
        time.set(QDateTime(QDate(2026, 6, 13), QTime(23, 0)));
        watcher.recheck();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(time.pendingCount(), 1);
        QCOMPARE(watcher.nextMidnight(), QDateTime(QDate(2026, 6, 14), QTime(0, 0)));
        time.advance(3600 * 1000);
        QCOMPARE(changed.count(), 2);
    }

    void shouldTakeTheShortAndLongDaysOfDaylightSaving() {
        // The fixed test zone is Europe/London: 29 March 2026 has 23 hours, 25 October 25.
        ManualTime spring(QDateTime(QDate(2026, 3, 29), QTime(0, 30)));
        DayWatcher short_(spring, spring);
        QSignalSpy shortChanged(&short_, &DayWatcher::dayMayHaveChanged);
        short_.start();
        spring.advance(qint64(22.5 * 3600 * 1000));
        QCOMPARE(shortChanged.count(), 1);
        QCOMPARE(spring.now().toLocalTime().time(), QTime(0, 0));

        ManualTime autumn(QDateTime(QDate(2026, 10, 25), QTime(0, 30)));
        DayWatcher long_(autumn, autumn);
        QSignalSpy longChanged(&long_, &DayWatcher::dayMayHaveChanged);
        long_.start();
        autumn.advance(qint64(24.5 * 3600 * 1000) - 1);
        QCOMPARE(longChanged.count(), 0);
        autumn.advance(1);
        QCOMPARE(longChanged.count(), 1);
    }
};

QTEST_GUILESS_MAIN(DayWatcherTest)
#include "tst_day_watcher.moc"
