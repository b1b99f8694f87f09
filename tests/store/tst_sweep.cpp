/*
 * Checks the sweep, which moves ticked tasks from the list to today's archive day in two timed
 * phases. setDone() makes a task pending; after 900 ms its ID also appears in sweepingIDs(), and
 * 320 ms later, at 1220 ms, it is filed and saved. The tests step a controlled clock to just
 * before and onto these limits, and untick, delete, undo or destroy the store in between.
 */
#include "store/day_file_builder.h"
#include "support/store_fixture.h"

#include <QTest>

using namespace wendle;
using namespace wendle::test;
using namespace Qt::StringLiterals;

namespace {

const DayKey monday = u"2026-06-15"_s;

} // namespace

class SweepTest : public QObject {
    Q_OBJECT

    StoreFixture* f = nullptr;
    Store* store = nullptr;
    TodoItem a;
    TodoItem b;

    // Works by ID, so the copies in a and b keep identifying their tasks although their own done
    // flags do not follow the store.
    void tick(const TodoItem& item, bool done = true) { store->setDone({item.id}, done); }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so no timer or archive entry
    // carries over from one to the next.
    void init() {
        f = new StoreFixture;
        a = task(u"A"_s);
        a.notes = words({"first note"});
        b = task(u"B"_s);
        f->writeDayFile(dayFile(monday, {a, b}));
        store = &f->start();
    }
    void cleanup() {
        delete f;
        f = nullptr;
    }

    void shouldFileATickedTaskInTwoPhases() {
        int published = 0;
        connect(store, &Store::sweepingIDsChanged, this, [&] { ++published; });
        tick(a);
        QCOMPARE(store->pendingArchive(), QSet<TaskId>{a.id});

        // One millisecond short of the delay, the task is pending but not yet leaving.
        f->time.advance(899);
        QVERIFY(store->sweepingIDs().isEmpty());
        f->time.advance(1);
        QCOMPARE(store->sweepingIDs(), QSet<TaskId>{a.id});
        QCOMPARE(store->pendingArchive(), QSet<TaskId>{a.id});
        QCOMPARE(textsOf(f->readDayFile()->items), words({"A", "B"})); // still listed, leaving

        f->time.advance(319);
        QCOMPARE(textsOf(store->items()), words({"A", "B"}));
        f->time.advance(1);
        QCOMPARE(textsOf(store->items()), words({"B"}));
        QVERIFY(store->sweepingIDs().isEmpty());
        QVERIFY(store->pendingArchive().isEmpty());
        // One signal when A starts leaving and one when the set is emptied at the filing.
        QCOMPARE(published, 2);

        const auto file = f->readDayFile();
        QCOMPARE(textsOf(file->items), words({"B"}));
        QCOMPARE(file->archive->size(), 1);
        const ArchiveDay& day = file->archive->first();
        QCOMPARE(day.date, monday);
        QCOMPARE(day.items.size(), 1);
        QCOMPARE(day.items[0].text, u"A"_s);
        QCOMPARE(day.items[0].notes, a.notes);
        QVERIFY(day.items[0].completed);
        // The archive entry gets an ID of its own and does not reuse the task's.
        QVERIFY(day.items[0].id != a.id);
    }

    // Unticking before the filing cancels it, in the delay and in the leave phase.
    void shouldCancelWhenUntickedInTime_data() {
        QTest::addColumn<int>("untickAt");
        // The rows fall before 900 ms, between 900 and 1220 ms, and on the last millisecond before
        // the filing.
        QTest::newRow("during the delay") << 500;
        QTest::newRow("during the leave phase") << 1000;
        QTest::newRow("just before the filing") << 1219;
    }
    void shouldCancelWhenUntickedInTime() {
        QFETCH(int, untickAt);
        tick(a);
        f->time.advance(untickAt);
        tick(a, false);
        // Even in the earliest row this passes the original deadline: 500 + 900 = 1400 ms, beyond
        // 1220.
        f->time.advance(900);
        QVERIFY(store->pendingArchive().isEmpty());
        QVERIFY(store->sweepingIDs().isEmpty());
        f->time.advance(5000);
        QCOMPARE(textsOf(store->items()), words({"A", "B"}));
        QVERIFY(store->archive().isEmpty());
        QVERIFY(f->readDayFile()->archive->isEmpty());
    }

    void shouldKeepTheFirstTimerWhenTickedAgain() {
        tick(a);
        f->time.advance(300);
        tick(a, false);
        f->time.advance(300);
        tick(a);
        // Unticking and ticking again does not add or restart a timer. The second tick comes at
        // 600 ms, yet the filing is still due at 1220 ms from the first: 600 + 619 = 1219 leaves A
        // listed, and one more millisecond files it.
        QCOMPARE(f->time.pendingCount(), 1);
        f->time.advance(619); // 1.219 s after the first tick
        QCOMPARE(textsOf(store->items()), words({"A", "B"}));
        f->time.advance(1);
        QCOMPARE(textsOf(store->items()), words({"B"}));
        f->time.advance(5000);
        QCOMPARE(store->archive().first().items.size(), 1);
    }

    void shouldDropATaskThatLeftTheList_data() {
        QTest::addColumn<bool>("duringLeave");
        QTest::newRow("deleted during the delay") << false;
        QTest::newRow("deleted during the leave phase") << true;
    }
    void shouldDropATaskThatLeftTheList() {
        QFETCH(bool, duringLeave);
        tick(a);
        f->time.advance(duringLeave ? 1000 : 500);
        store->removeMany({a.id});
        // Runs past 1220 ms in both rows. The deleted task must be dropped, not archived from a
        // remembered copy.
        f->time.advance(1000);
        QVERIFY(store->pendingArchive().isEmpty());
        QVERIFY(store->sweepingIDs().isEmpty());
        QVERIFY(store->archive().isEmpty());
    }

    void shouldFileARepeatingTaskOnce() {
        TodoItem r = repeating(task(u"Stretch"_s));
        store->setItems({r, b});
        tick(r);
        f->time.advance(1220);

        const auto file = f->readDayFile();
        QCOMPARE(textsOf(file->items), words({"Stretch", "B"}));
        // A repeating task stays listed after its filing. As it is still ticked, clearedToday is
        // what keeps the next change of the list from scheduling it again.
        QVERIFY(file->items[0].done && file->items[0].clearedToday);
        QCOMPARE(textsOf(file->archive->first().items), words({"Stretch"}));

        tick(b, false); // later changes of the list do not schedule it again
        f->time.advance(5000);
        QVERIFY(store->pendingArchive().isEmpty());
        QCOMPARE(store->archive().first().items.size(), 1);
    }

    void shouldFileAtOnceWithReducedMotion() {
        f->reduceMotion = true;
        int published = 0;
        connect(store, &Store::sweepingIDsChanged, this, [&] { ++published; });
        tick(a);
        f->time.advance(899);
        QCOMPARE(store->items().size(), 2);
        // With reduced motion the task is filed right at 900 ms. There is no leave phase, so
        // sweepingIDs() never changes and no signal is sent.
        f->time.advance(1);
        QCOMPARE(textsOf(store->items()), words({"B"}));
        QCOMPARE(textsOf(store->archive().first().items), words({"A"}));
        QVERIFY(store->pendingArchive().isEmpty());
        QCOMPARE(published, 0);
    }

    void shouldUndoASweepInOneStep() {
        tick(a);
        f->time.advance(1220);
        QCOMPARE(textsOf(store->items()), words({"B"}));

        // The filing changed the list and the archive together, and one undo restores both. A
        // comes back ticked, since the tick was an earlier step.
        store->undo();
        QCOMPARE(textsOf(store->items()), words({"A", "B"}));
        QVERIFY(store->items()[0].done);
        QVERIFY(store->archive().isEmpty());
        QCOMPARE(f->readDayFile()->archive, Archive{});

        f->time.advance(5000); // a restored ticked task waits for the next change
        QCOMPARE(store->items().size(), 2);
        // A change to another task is enough: it schedules every ticked task not yet filed, so A
        // goes 1220 ms later.
        store->setHighlight({b.id}, true);
        f->time.advance(1220);
        QCOMPARE(textsOf(store->items()), words({"B"}));
    }

    void shouldStartTodaysArchiveDayOnTopThenAppend() {
        const ArchiveDay yesterday{u"2026-06-14"_s, {entry(u"Old"_s)}};
        store->setArchive({yesterday});
        store->setDone({a.id, b.id}, true);
        f->time.advance(1220);

        const Archive archive = f->readDayFile()->archive.value();
        QCOMPARE(archive.size(), 2);
        // The newest day stands first, so a new day for Monday is inserted ahead of yesterday.
        QCOMPARE(archive[0].date, monday);
        QCOMPARE(textsOf(archive[0].items), words({"A", "B"})); // in list order
        QCOMPARE(archive[1], yesterday);
    }

    void shouldFileTasksLoadedTickedSoonAfterStart() {
        TodoItem done = task(u"Done before"_s, true);
        f->writeDayFile(dayFile(monday, {done, b}));
        store = &f->start();
        // Tasks already ticked in the file are scheduled by the start itself, with the same 1220
        // ms as after a tick.
        f->time.advance(1219);
        QCOMPARE(store->items().size(), 2);
        f->time.advance(1);
        QCOMPARE(textsOf(f->readDayFile()->items), words({"B"}));
    }

    void shouldCancelWhenTheStoreIsGone() {
        tick(a);
        f->time.advance(1000); // leaving
        // Destroying the store must cancel its timers, as a late callback would reach a deleted
        // object. A has not been filed yet, so it stays in the day file. The store pointer must
        // not be used from here on.
        f->store.reset();
        QCOMPARE(f->time.pendingCount(), 0);
        f->time.advance(5000);
        QCOMPARE(textsOf(f->readDayFile()->items), words({"A", "B"}));
    }
};

QTEST_GUILESS_MAIN(SweepTest)
#include "tst_sweep.moc"
