/*
 * Checks the undo and redo history of the store. Each change takes a snapshot of the previous
 * state, publishes the new one and then saves, and changes that follow each other closely share
 * one snapshot. The tests control the spacing through the fixture's clock and compare lists, stack
 * sizes and beeps.
 */
#include "support/store_fixture.h"

#include <QTest>

using namespace wendle;
using namespace wendle::test;

namespace {

TodoList listOf(std::initializer_list<const char*> texts) {
    TodoList list;
    for (const char* text : texts)
        list.append(task(QString::fromUtf8(text)));
    return list;
}

// Takes the list by value, so the caller's copy stays as it was and can serve as the expected
// state after an undo.
TodoList appended(TodoList list, const char* text) {
    list.append(task(QString::fromUtf8(text)));
    return list;
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT

    StoreFixture* f = nullptr;
    Store* store = nullptr;

private Q_SLOTS:
    // Leaves one step in the history. The second that passes afterwards keeps the first change of
    // a test from merging into it.
    void init() {
        f = new StoreFixture;
        store = &f->start();
        store->setItems(listOf({"A"}));
        f->time.advance(1000);
    }
    void cleanup() {
        delete f;
        f = nullptr;
    }

    void shouldSnapshotThenPublishThenSave() {
        const TodoList before = store->items();
        int undoAtSignal = -1;
        TodoList onDiskAtSignal;
        TodoList publishedAtSignal;
        connect(store, &Store::itemsChanged, this, [&] {
            undoAtSignal = store->undoCount();
            onDiskAtSignal = f->readDayFile()->items;
            publishedAtSignal = store->items();
        });
        const TodoList next = appended(before, "B");
        store->setItems(next);

        QCOMPARE(undoAtSignal, 2);         // the snapshot was taken first
        QCOMPARE(publishedAtSignal, next); // observers read the new value
        QCOMPARE(onDiskAtSignal, before);  // and the save comes after them
        QCOMPARE(f->readDayFile()->items, next);
    }

    void shouldMergeChangesCloserThanTheWindow() {
        const TodoList before = store->items();
        store->setItems(appended(before, "B"));
        f->time.advance(100);
        store->setTomorrow(listOf({"T"}));
        // The snapshot covers all lists, so one undo reverts both the items and tomorrow.
        store->undo();
        QCOMPARE(store->items(), before);
        QCOMPARE(store->tomorrow(), TodoList{});
        QCOMPARE(f->readDayFile()->items, before);
    }

    void shouldMakeOneStepOfABurst() {
        const int undoBefore = store->undoCount();
        const TodoList before = store->items();
        for (int i = 0; i < 10; ++i) {
            store->setItems(appended(store->items(), "x"));
            // The ten changes span 1800 ms yet make one step, while a gap of 400 ms starts a new
            // one in the test of the step limit. The window therefore runs from the latest change,
            // not from the first of the burst.
            f->time.advance(200);
        }
        QCOMPARE(store->undoCount(), undoBefore + 1);
        store->undo();
        QCOMPARE(store->items(), before);
    }

    void shouldMergeWhenTheClockGoesBack() {
        const int undoBefore = store->undoCount();
        store->setItems(appended(store->items(), "B"));
        // The time since the last change is now negative, about -60 s, and has to count as within
        // the window.
        f->time.set(f->time.now().addSecs(-60));
        store->setItems(appended(store->items(), "C"));
        QCOMPARE(store->undoCount(), undoBefore + 1);
    }

    void shouldKeepAtMostAHundredSteps() {
        for (int i = 0; i < 101; ++i) {
            store->setItems({task(QStringLiteral("step %1").arg(i))});
            f->time.advance(400);
        }
        // init() made one snapshot and the loop 101, so 102 were taken and 100 kept. The starter
        // tasks and the list with A are lost, and the oldest one left is "step 0".
        QCOMPARE(store->undoCount(), 100);
        for (int i = 0; i < 100; ++i)
            store->undo();
        QCOMPARE(f->beeps, 0);
        // The two oldest snapshots fell out: the list before the first step is out of reach.
        QCOMPARE(store->items()[0].text, QStringLiteral("step 0"));
        store->undo();
        QCOMPARE(f->beeps, 1);
    }

    void shouldRedoWhatWasUndone() {
        const TodoList before = store->items();
        const TodoList after = appended(before, "B");
        store->setItems(after);
        store->undo();
        QCOMPARE(store->items(), before);
        QCOMPARE(store->redoCount(), 1);
        store->redo();
        QCOMPARE(store->items(), after);
        QCOMPARE(f->readDayFile()->items, after);
        store->redo();
        QCOMPARE(f->beeps, 1);
    }

    void shouldClearRedoWithAFreshSnapshotAfterUndo() {
        store->setItems(appended(store->items(), "B"));
        store->undo();
        const TodoList afterUndo = store->items();
        const int undoAfterUndo = store->undoCount();
        // Immediately after the undo: still a fresh snapshot, and redo is gone.
        store->setItems(appended(store->items(), "C"));
        // The clock has not moved since the undo, so time alone would merge this change. The count
        // goes from 1 to 2 regardless; otherwise the undone state could not be reached again.
        QCOMPARE(store->undoCount(), undoAfterUndo + 1);
        QCOMPARE(store->redoCount(), 0);
        store->undo();
        QCOMPARE(store->items(), afterUndo);
    }

    void shouldBeepAndChangeNothingWithEmptyStacks() {
        // A second fixture is needed, as init() has already put a step into the shared store's
        // history.
        StoreFixture fresh;
        Store& s = fresh.start();
        const TodoList items = s.items();
        s.undo();
        s.redo();
        QCOMPARE(fresh.beeps, 2);
        QCOMPARE(s.items(), items);
        QCOMPARE(s.undoCount(), 0);
        QCOMPARE(s.redoCount(), 0);
        // An undo or redo with nothing to apply must not save either, so the day file still does
        // not exist.
        QVERIFY(!QFile::exists(fresh.dayFilePath()));
    }
};

QTEST_GUILESS_MAIN(UndoTest)
#include "tst_undo.moc"
