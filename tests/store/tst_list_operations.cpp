#include "store/day_file_builder.h"
#include "support/store_fixture.h"

#include <QTest>

#include <functional>

using namespace wendle;
using namespace wendle::test;
using namespace Qt::StringLiterals;

namespace {

const DayKey monday = u"2026-06-15"_s;

// Tasks named by their texts, with an identifier lookup by text.
struct Named {
    TodoList list;
    TaskId operator[](const char* text) const {
        for (const TodoItem& item : list) {
            if (item.text == QString::fromUtf8(text))
                return item.id;
        }
        return TaskId();
    }
};

// "P!" is a pinned task with the text "P".
Named named(const QStringList& texts) {
    Named result;
    for (const QString& text : texts) {
        const bool pin = text.endsWith(u'!');
        TodoItem item = task(pin ? text.chopped(1) : text);
        item.pinnedTop = pin;
        result.list.append(item);
    }
    return result;
}

Named named(std::initializer_list<const char*> texts) {
    return named(words(texts));
}

using Operation = std::function<void(Store&, const Named&)>;

} // namespace

Q_DECLARE_METATYPE(Operation)

class ListOperationsTest : public QObject {
    Q_OBJECT

    StoreFixture* f = nullptr;

    Store& startWith(const TodoList& items, TodoList tomorrow = {}) {
        f->writeDayFile(dayFile(monday, items, {}, std::move(tomorrow)));
        return f->start();
    }

private Q_SLOTS:
    void init() { f = new StoreFixture; }
    void cleanup() {
        delete f;
        f = nullptr;
    }

    void shouldTickAndHighlightTheListedTasks() {
        const Named t = named({"A", "B", "C"});
        Store& store = startWith(t.list);
        store.setDone({t["A"], TaskId::createUuid(), t["C"]}, true);
        store.setHighlight({t["B"]}, true);

        const TodoList onDisk = f->readDayFile()->items;
        QCOMPARE(textsOf(onDisk), words({"A", "B", "C"}));
        QVERIFY(onDisk[0].done && !onDisk[1].done && onDisk[2].done);
        QVERIFY(!onDisk[0].highlighted && onDisk[1].highlighted && !onDisk[2].highlighted);

        f->time.advance(1220); // the sweep files what was ticked
        QCOMPARE(textsOf(store.items()), words({"B"}));
        QCOMPARE(textsOf(store.archive().first().items), words({"A", "C"}));
    }

    void shouldRemoveOnlyFromTodaysList() {
        const Named t = named({"A", "B", "C"});
        Store& store = startWith(t.list, {task(u"T"_s)});
        store.removeMany({t["A"], t["C"]});
        QCOMPARE(textsOf(f->readDayFile()->items), words({"B"}));
        QCOMPARE(textsOf(store.tomorrow()), words({"T"}));
    }

    void shouldSendTasksToTomorrowUnticked() {
        Named t = named({"A!", "B", "C"});
        t.list[0].done = true;
        t.list[0].highlighted = true;
        Store& store = startWith(t.list, {task(u"T"_s)});
        f->time.advance(1000);
        const int steps = store.undoCount();

        store.tomorrowMany({t["C"], t["A"]});

        const auto file = f->readDayFile();
        QCOMPARE(textsOf(file->items), words({"B"}));
        QCOMPARE(textsOf(*file->tomorrow), words({"T", "A", "C"}));
        const TodoItem& a = file->tomorrow->at(1);
        QCOMPARE(a.id, t["A"]);
        QVERIFY(!a.done && a.pinnedTop && a.highlighted);

        QCOMPARE(store.undoCount(), steps + 1);
        store.undo();
        QCOMPARE(store.items(), t.list);
        QCOMPARE(textsOf(store.tomorrow()), words({"T"}));
    }

    void shouldTogglePin_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("toggled");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("unpin the first pinned")
            << words({"P1!", "P2!", "U1"}) << u"P1"_s << words({"P2", "P1", "U1"});
        QTest::newRow("pin goes to the very top")
            << words({"P1!", "U1", "U2"}) << u"U1"_s << words({"U1", "P1", "U2"});
        QTest::newRow("unpin with only pinned left")
            << words({"P1!", "P2!"}) << u"P1"_s << words({"P2", "P1"});
        QTest::newRow("unpin a pinned task below others")
            << words({"U1", "P1!", "U2"}) << u"P1"_s << words({"P1", "U1", "U2"});
    }
    void shouldTogglePin() {
        QFETCH(QStringList, before);
        QFETCH(QString, toggled);
        QFETCH(QStringList, after);
        const Named t = named(before);
        Store& store = startWith(t.list);
        const bool wasPinned = before.contains(toggled + u'!');
        store.togglePinTop(t[toggled.toUtf8().constData()]);

        const TodoList onDisk = f->readDayFile()->items;
        QCOMPARE(textsOf(onDisk), after);
        QCOMPARE(onDisk[after.indexOf(toggled)].pinnedTop, !wasPinned);
    }

    void shouldMoveOntoTheTargetsPlace_data() {
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("down") << u"A"_s << u"C"_s << words({"B", "C", "A", "D"});
        QTest::newRow("up") << u"D"_s << u"B"_s << words({"A", "D", "B", "C"});
        QTest::newRow("neighbour down") << u"B"_s << u"C"_s << words({"A", "C", "B", "D"});
        QTest::newRow("to the top") << u"C"_s << u"A"_s << words({"C", "A", "B", "D"});
    }
    void shouldMoveOntoTheTargetsPlace() {
        QFETCH(QString, moved);
        QFETCH(QString, target);
        QFETCH(QStringList, after);
        const Named t = named({"A", "B", "C", "D!"});
        Store& store = startWith(t.list);
        store.moveItem(t[moved.toUtf8().constData()], t[target.toUtf8().constData()]);
        QCOMPARE(textsOf(f->readDayFile()->items), after);
    }

    void shouldMoveToTheEnd() {
        const Named t = named({"A!", "B", "C"});
        Store& store = startWith(t.list);
        store.moveToEnd(t["A"]);
        QCOMPARE(textsOf(f->readDayFile()->items), words({"B", "C", "A"}));
    }

    void shouldMoveAmongVisibleTasksOnly() {
        Named t = named({"A", "R", "B"});
        t.list[1].repeats = true;
        t.list[1].done = true;
        t.list[1].clearedToday = true;
        Store& store = startWith(t.list);

        store.moveBy(t["A"], 1);
        QCOMPARE(textsOf(f->readDayFile()->items), words({"B", "R", "A"}));
        store.moveBy(t["A"], -1);
        QCOMPARE(textsOf(f->readDayFile()->items), words({"A", "R", "B"}));
    }

    void shouldSkipWeekdayTasksAtTheWeekend() {
        f->time.set(QDateTime(QDate(2026, 6, 20), QTime(10, 0))); // a Saturday
        Named t = named({"A", "W", "B"});
        t.list[1] = repeating(t.list[1], Schedule::weekdays);
        f->writeDayFile(dayFile(u"2026-06-20"_s, t.list));
        Store& store = f->start();

        store.moveBy(t["B"], -1);
        QCOMPARE(textsOf(store.items()), words({"B", "W", "A"}));
        QCOMPARE(store.dayAsText().split(u'\n').mid(1), words({"\u25CB B", "\u25CB A"}));
    }

    // Operations that find nothing to do leave the store alone: no snapshot, no save.
    void shouldLeaveTheStoreAloneWhenThereIsNothingToDo_data() {
        QTest::addColumn<Operation>("operation");
        const TaskId missing = TaskId::createUuid();
        QTest::newRow("pin a missing task")
            << Operation([=](Store& s, const Named&) { s.togglePinTop(missing); });
        QTest::newRow("move a missing task")
            << Operation([=](Store& s, const Named& t) { s.moveItem(missing, t["A"]); });
        QTest::newRow("move onto a missing task")
            << Operation([=](Store& s, const Named& t) { s.moveItem(t["A"], missing); });
        QTest::newRow("move onto itself")
            << Operation([](Store& s, const Named& t) { s.moveItem(t["A"], t["A"]); });
        QTest::newRow("move a missing task to the end")
            << Operation([=](Store& s, const Named&) { s.moveToEnd(missing); });
        QTest::newRow("move above the top")
            << Operation([](Store& s, const Named& t) { s.moveBy(t["A"], -1); });
        QTest::newRow("move below the end")
            << Operation([](Store& s, const Named& t) { s.moveBy(t["A"], 2); });
        QTest::newRow("move a hidden task")
            << Operation([](Store& s, const Named& t) { s.moveBy(t["R"], 1); });
    }
    void shouldLeaveTheStoreAloneWhenThereIsNothingToDo() {
        QFETCH(Operation, operation);
        Named t = named({"A", "B", "R"});
        t.list[2] = repeating(t.list[2]);
        t.list[2].clearedToday = true;
        Store& store = startWith(t.list);
        int published = 0;
        connect(&store, &Store::itemsChanged, this, [&] { ++published; });

        operation(store, t);

        QCOMPARE(published, 0);
        QCOMPARE(store.undoCount(), 0);
        QCOMPARE(f->readDayFile()->items, t.list); // the file as written before the start
    }

    // The list-wide operations assign even when no identifier matches.
    void shouldAlwaysAssignListWideChanges_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("saves");
        const QList<TaskId> missing{TaskId::createUuid()};
        QTest::newRow("tick") << Operation([=](Store& s, const Named&) {
            s.setDone(missing, true);
        }) << 1;
        QTest::newRow("highlight")
            << Operation([=](Store& s, const Named&) { s.setHighlight(missing, true); }) << 1;
        QTest::newRow("remove") << Operation([=](Store& s, const Named&) { s.removeMany(missing); })
                                << 1;
        QTest::newRow("tomorrow") << Operation([=](Store& s, const Named&) {
            s.tomorrowMany(missing);
        }) << 1; // both lists in one write
    }
    void shouldAlwaysAssignListWideChanges() {
        QFETCH(Operation, operation);
        QFETCH(int, saves);
        auto disk = std::make_shared<CountingDisk>();
        f->disk = disk;
        Store& store = startWith(named({"A"}).list);
        disk->writes = 0;

        operation(store, {});

        QCOMPARE(disk->writes, saves);
        QCOMPARE(store.undoCount(), 1);
    }

    void shouldWriteTheDayAsText() {
        Named t = named({"Pay rent", "Gym", "Hidden"});
        t.list[0].notes = words({"milk", "", "eggs"});
        t.list[1].done = true;
        t.list[2] = repeating(t.list[2]);
        t.list[2].clearedToday = true;
        const ArchiveDay filed{monday,
                               {entry(u"Post letter"_s, true, words({"", "stamp"})),
                                entry(u"Left unticked"_s, false)}};
        const ArchiveDay older{u"2026-06-14"_s, {entry(u"Yesterday"_s)}};
        f->writeDayFile(dayFile(monday, t.list, {filed, older}));
        Store& store = f->start();

        QCOMPARE(store.dayAsText(), u"Monday, 15 June\n"
                                    "\u25CB Pay rent\n   milk\n   eggs\n"
                                    "\u2713 Gym\n"
                                    "\u2713 Post letter\n   stamp"_s);

        f->time.advance(1220); // Gym is filed: it moves among the filed lines
        QCOMPARE(store.dayAsText(), u"Monday, 15 June\n"
                                    "\u25CB Pay rent\n   milk\n   eggs\n"
                                    "\u2713 Post letter\n   stamp\n"
                                    "\u2713 Gym"_s);
    }

    void shouldWriteOnlyTheHeadingForAnEmptyDay() {
        const ArchiveDay older{u"2026-06-14"_s, {entry(u"Yesterday"_s)}};
        f->writeDayFile(dayFile(monday, {}, {older}));
        QCOMPARE(f->start().dayAsText(), u"Monday, 15 June"_s);
    }
};

QTEST_GUILESS_MAIN(ListOperationsTest)
#include "tst_list_operations.moc"
