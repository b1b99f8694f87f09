/*
 * Checks what the store does when the day changes. Each test writes a day file with a chosen date,
 * starts a store on it under a controlled clock, and reads the outcome from the store, the day
 * file or the Backups folder. The change runs inside start() when the file's date differs from the
 * clock's, or in a later rolloverIfNeeded() once a test has moved the clock.
 */
#include "store/day_file_builder.h"
#include "support/store_fixture.h"

#include <QDir>
#include <QTest>

using namespace wendle;
using namespace wendle::test;
using namespace Qt::StringLiterals;

namespace {

// Where a test does not set the clock, it stands at Monday the 15th, so a file dated sunday rolls
// over at start and one dated monday does not.
const DayKey sunday = u"2026-06-14"_s;
const DayKey monday = u"2026-06-15"_s;

QStringList backups(const StoreFixture& f) {
    return QDir(f.dataFolder() + u"/Backups"_s).entryList(QDir::Files, QDir::Name);
}

} // namespace

class RolloverTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Seven tasks mix the ticked, pinned, repeating and already filed states. Four are filed under
    // Sunday and four stay listed: the ticked repeating task is in both groups, while the pinned
    // ticked one is filed and leaves the list.
    void shouldFileAndKeepEachKindOfTask() {
        StoreFixture f;
        TodoItem ticked = task(u"Ticked"_s, true);
        ticked.notes = words({"a note"});
        const TodoItem unticked = task(u"Unticked"_s);
        TodoItem pin = pinned(task(u"Pinned"_s));
        pin.highlighted = true;
        TodoItem repeatTicked = repeating(task(u"Repeat ticked"_s, true), Schedule::weekdays);
        const TodoItem repeatUnticked = repeating(task(u"Repeat unticked"_s));
        TodoItem repeatFiled = repeating(task(u"Repeat filed"_s, true));
        // clearedToday marks a repeating task that already has its archive entry for the day, so
        // the rollover must not file it again.
        repeatFiled.clearedToday = true;
        const TodoItem pinnedTicked = pinned(task(u"Pinned ticked"_s, true));
        f.writeDayFile(dayFile(sunday, {ticked, unticked, pin, repeatTicked, repeatUnticked,
                                        repeatFiled, pinnedTicked}));

        Store& store = f.start(); // Monday: the day changes at construction

        const auto file = f.readDayFile();
        QCOMPARE(file->date, monday);
        QCOMPARE(store.storedDate(), monday);
        QCOMPARE(file->archive->size(), 1);
        const ArchiveDay& closed = file->archive->first();
        QCOMPARE(closed.date, sunday);
        QCOMPARE(textsOf(closed.items),
                 words({"Ticked", "Unticked", "Repeat ticked", "Pinned ticked"}));
        QCOMPARE(closed.items[0].notes, ticked.notes);
        QVERIFY(closed.items[0].completed && !closed.items[1].completed &&
                closed.items[2].completed && closed.items[3].completed);

        QCOMPARE(textsOf(file->items),
                 words({"Pinned", "Repeat ticked", "Repeat unticked", "Repeat filed"}));
        QCOMPARE(file->items[0], pin); // unchanged
        for (const TodoItem& kept : file->items)
            QVERIFY(!kept.done && !kept.clearedToday);
        QCOMPARE(file->items[1].id, repeatTicked.id);
        QCOMPARE(file->items[1].schedule, Schedule::weekdays);

        // A sweep files a ticked task after 1220 ms, so five seconds would expose any timer still
        // acting on the old day's tasks.
        f.time.advance(5000); // nothing is left to sweep
        QCOMPARE(store.items().size(), 4);
        QCOMPARE(store.archive().first().items.size(), 4);
    }

    void shouldBackUpTheClosedDayAsItWas() {
        StoreFixture f;
        const DayFile sundayFile = dayFile(sunday, {task(u"A"_s)});
        f.writeDayFile(sundayFile);
        f.start();
        QCOMPARE(backups(f), words({"today-2026-06-14.json"}));
        QFile backup(f.dataFolder() + u"/Backups/today-2026-06-14.json"_s);
        QVERIFY(backup.open(QIODevice::ReadOnly));
        // Equality with the whole file shows that the copy predates the rollover: A is still
        // listed and the date is still Sunday.
        QCOMPARE(decodeDayFile(backup.readAll()), sundayFile);
    }

    void shouldAppendToTheClosedDaysArchiveDay() {
        StoreFixture f;
        const ArchiveDay swept{sunday, {entry(u"Swept earlier"_s)}};
        const ArchiveDay older{u"2026-06-13"_s, {entry(u"Older"_s)}};
        f.writeDayFile(dayFile(sunday, {task(u"Left"_s)}, {swept, older}));
        Store& store = f.start();
        // Sunday already has an archive day, so the count stays at 2 and Left goes behind Swept
        // earlier instead of opening a second day with the same date.
        QCOMPARE(store.archive().size(), 2);
        QCOMPARE(textsOf(store.archive()[0].items), words({"Swept earlier", "Left"}));
        QCOMPARE(store.archive()[1], older);
    }

    void shouldLeaveTheArchiveAloneWhenNothingIsFiled() {
        StoreFixture f;
        const ArchiveDay older{u"2026-06-13"_s, {entry(u"Older"_s)}};
        f.writeDayFile(dayFile(sunday, {pinned(task(u"Stays"_s))}, {older}));
        Store& store = f.start();
        // An unticked pinned task is kept rather than filed, so no empty archive day for Sunday
        // may appear in front of the older one.
        QCOMPARE(store.archive(), Archive{older});
        QCOMPARE(textsOf(store.items()), words({"Stays"}));
    }

    void shouldBringArrivalsInOrder() {
        StoreFixture f;
        TodoItem a = task(u"A"_s, true); // arrives exactly as stored
        a.highlighted = true;
        const TodoItem p = pinned(task(u"P"_s));
        const TodoItem x = task(u"X"_s);
        const ScheduledItem later = scheduledOn(u"2026-06-16"_s, pinned(task(u"Later"_s)));
        f.writeDayFile(dayFile(sunday, {pinned(task(u"R"_s))}, {}, {a, task(u"B"_s)},
                               {scheduledOn(monday, x), scheduledOn(sunday, p), later}));
        Store& store = f.start();

        // Pinned arrivals go above the existing list, so P precedes R. The others follow below it:
        // first the tasks for tomorrow in their order (A, B), then the due scheduled item (X). P
        // was dated Sunday, so past dates count as due too.
        QCOMPARE(textsOf(store.items()), words({"P", "R", "A", "B", "X"}));
        QCOMPARE(store.items()[0], p);
        QCOMPARE(store.items()[2], a);
        QCOMPARE(store.items()[4], x);
        QCOMPARE(store.tomorrow(), TodoList{});
        QCOMPARE(store.scheduled(), ScheduledList{later});
        const auto file = f.readDayFile();
        QCOMPARE(file->items, store.items());
        QCOMPARE(file->tomorrow, TodoList{});
        QCOMPARE(file->scheduled, ScheduledList{later});
    }

    void shouldFileEverythingUnderTheOldDayAfterDaysOff() {
        StoreFixture f;
        const DayKey friday = u"2026-06-12"_s;
        f.writeDayFile(dayFile(friday, {task(u"Friday task"_s)}, {}, {task(u"For Saturday"_s)},
                               {scheduledOn(u"2026-06-13"_s, task(u"Saturday"_s)),
                                scheduledOn(monday, task(u"Monday"_s)),
                                scheduledOn(u"2026-06-16"_s, task(u"Tuesday"_s))}));
        Store& store = f.start();

        // Friday to Monday is a single change of day. Only Friday gets an archive day, and the
        // tasks meant for Saturday go straight into Monday's list without being filed for the days
        // between.
        QCOMPARE(store.archive().size(), 1);
        QCOMPARE(store.archive()[0].date, friday);
        QCOMPARE(textsOf(store.archive()[0].items), words({"Friday task"}));
        QCOMPARE(textsOf(store.items()), words({"For Saturday", "Saturday", "Monday"}));
        QCOMPARE(textsOf(store.scheduled()), words({"Tuesday"}));
        QCOMPARE(backups(f), words({"today-2026-06-12.json"}));
    }

    void shouldRollOverWhenTheClockIsSetBack() {
        StoreFixture f;
        f.writeDayFile(dayFile(monday, {task(u"Monday task"_s)}, {}, {},
                               {scheduledOn(sunday, task(u"Due Sunday"_s))}));
        Store& store = f.start();
        QCOMPARE(textsOf(store.scheduled()), words({"Due Sunday"})); // waits for a day change

        f.time.set(QDateTime(QDate(2026, 6, 14), QTime(9, 0)));
        // The stored date has to differ from the clock's date, not precede it. Going back from the
        // 15th to the 14th files Monday's task under Monday and releases the item due on the 14th.
        store.rolloverIfNeeded();

        QCOMPARE(store.storedDate(), sunday);
        QCOMPARE(store.archive()[0].date, monday);
        QCOMPARE(textsOf(store.archive()[0].items), words({"Monday task"}));
        QCOMPARE(textsOf(store.items()), words({"Due Sunday"}));
        QCOMPARE(f.readDayFile()->date, sunday);
    }

    void shouldRollOverAtMidnightAndForgetTheUndoHistory() {
        StoreFixture f;
        f.writeDayFile(dayFile(monday, {task(u"A"_s)}));
        Store& store = f.start();
        store.addLines(u"B"_s, false);
        // The pause keeps the two changes from merging into one undo step. removeMany() records a
        // step even without IDs, so undo() takes back only that one: B stays listed and each stack
        // holds one step.
        f.time.advance(1000);
        store.removeMany({});
        store.undo();
        QCOMPARE(store.undoCount(), 1);
        QCOMPARE(store.redoCount(), 1);

        f.time.set(QDateTime(QDate(2026, 6, 16), QTime(0, 0)));
        store.rolloverIfNeeded();

        QCOMPARE(textsOf(store.archive()[0].items), words({"A", "B"}));
        QCOMPARE(store.undoCount(), 0);
        QCOMPARE(store.redoCount(), 0);
        // A surviving snapshot would bring back Monday's list and remove the archive day just
        // made.
        store.undo();
        QCOMPARE(f.beeps, 1);
        QCOMPARE(store.archive().size(), 1);
    }

    // The file goes from the closed day to the new one in a single write.
    void shouldWriteTheDayFileOnceWhenTheDayChanges() {
        StoreFixture f;
        auto disk = std::make_shared<CountingDisk>();
        f.disk = disk;
        f.writeDayFile(dayFile(monday, {task(u"A"_s), task(u"B"_s, true)}, {}, {task(u"T"_s)},
                               {scheduledOn(u"2026-06-16"_s, task(u"S"_s))}));
        Store& store = f.start(); // Monday's backup is made here
        // The counter restarts after start(), so that only the writes of the rollover are counted.
        disk->writes = 0;

        f.time.set(QDateTime(QDate(2026, 6, 16), QTime(0, 0)));
        store.rolloverIfNeeded();

        QCOMPARE(disk->writes, 1);
        const auto file = f.readDayFile();
        QCOMPARE(file->date, u"2026-06-16"_s);
        QCOMPARE(textsOf(file->items), words({"T", "S"}));
        QCOMPARE(textsOf(file->archive->first().items), words({"A", "B"}));
    }

    void shouldDoNothingTheSecondTimeOnTheSameDay() {
        StoreFixture f;
        auto disk = std::make_shared<CountingDisk>();
        f.disk = disk;
        f.writeDayFile(dayFile(sunday, {task(u"A"_s)}));
        Store& store = f.start();
        // The rollover has already happened in start(), so the stored date equals the clock's and
        // the next call must return without saving or signalling.
        const auto after = f.readDayFile();
        disk->writes = 0;
        int published = 0;
        connect(&store, &Store::itemsChanged, this, [&] { ++published; });
        connect(&store, &Store::archiveChanged, this, [&] { ++published; });

        store.rolloverIfNeeded();

        QCOMPARE(disk->writes, 0); // neither a save nor a second backup
        QCOMPARE(published, 0);
        QCOMPARE(f.readDayFile(), after);
    }

    void shouldFileATaskTickedJustBeforeMidnightOnce() {
        StoreFixture f;
        f.time.set(QDateTime(QDate(2026, 6, 15), QTime(23, 59, 59)));
        const TodoItem late = task(u"Late"_s);
        f.writeDayFile(dayFile(monday, {late}));
        Store& store = f.start();
        store.setDone({late.id}, true);
        // Ticked at 23:59:59, Late starts leaving after 900 ms and would be filed after 1220 ms.
        // The rollover steps in at 1000 ms and files it under Monday, so the rest of the sweep
        // must not file it again.
        f.time.advance(1000); // past midnight, the sweep in its leave phase
        store.rolloverIfNeeded();
        f.time.advance(5000);

        QCOMPARE(store.archive().size(), 1);
        QCOMPARE(store.archive()[0].date, monday);
        QCOMPARE(textsOf(store.archive()[0].items), words({"Late"}));
        QVERIFY(store.items().isEmpty());
        QVERIFY(store.pendingArchive().isEmpty() && store.sweepingIDs().isEmpty());
    }
};

QTEST_GUILESS_MAIN(RolloverTest)
#include "tst_rollover.moc"
