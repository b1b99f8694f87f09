#include "store/day_file_builder.h"
#include "support/store_fixture.h"

#include <QTest>

#include <functional>

using namespace wendle;
using namespace wendle::test;
using namespace Qt::StringLiterals;

namespace {

const DayKey monday = u"2026-06-15"_s;

using Operation = std::function<void(Store&)>;

} // namespace

Q_DECLARE_METATYPE(Operation)

class ArchiveOperationsTest : public QObject {
    Q_OBJECT

    StoreFixture* f = nullptr;

    // Made once, so that the data tables and the tests see the same identifiers.
    const ArchiveDay sunday{u"2026-06-14"_s,
                            {entry(u"Buy MILK"_s),
                             entry(u"Call Sam"_s, false, words({"about oat milk"})),
                             entry(u"Stra\u00DFe fegen"_s)}};
    const ArchiveDay saturday{u"2026-06-13"_s,
                              {entry(u"\u00C9clair for tea"_s, true, words({"", "Milkshake too"})),
                               entry(u"Walk"_s, false)}};
    const TodoItem onList = task(u"Today"_s);
    const TaskId scheduledId = TaskId::createUuid();

    Store& startWithArchive(ScheduledList scheduled = {}, std::optional<TodoList> items = {}) {
        f->writeDayFile(dayFile(monday, items.value_or(TodoList{onList}), {sunday, saturday}, {},
                                std::move(scheduled)));
        return f->start();
    }

    const ArchivedItem& byText(const QString& text) const {
        for (const ArchiveDay* day : {&sunday, &saturday}) {
            for (const ArchivedItem& e : day->items) {
                if (e.text == text)
                    return e;
            }
        }
        Q_UNREACHABLE();
    }

private Q_SLOTS:
    void init() { f = new StoreFixture; }
    void cleanup() {
        delete f;
        f = nullptr;
    }

    void shouldSearchTextsAndNotes_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        const QStringList all =
            words({"Buy MILK", "Call Sam", "Stra\u00DFe fegen", "\u00C9clair for tea", "Walk"});
        QTest::newRow("empty") << QString() << all;
        QTest::newRow("blank") << u" \t\u00A0 "_s << all;
        QTest::newRow("any case, text or note")
            << u"  milk\t"_s << words({"Buy MILK", "Call Sam", "\u00C9clair for tea"});
        QTest::newRow("folding sharp s") << u"STRASSE"_s << words({"Stra\u00DFe fegen"});
        QTest::newRow("accents count") << u"eclair"_s << QStringList();
        QTest::newRow("accented query") << u"\u00E9CLAIR"_s << words({"\u00C9clair for tea"});
        QTest::newRow("decomposed query") << u"e\u0301clair"_s << words({"\u00C9clair for tea"});
        QTest::newRow("line breaks are not trimmed") << u"milk\n"_s << QStringList();
        QTest::newRow("not across text and note") << u"Sam about"_s << QStringList();
        QTest::newRow("not across entries") << u"MILKcall"_s << QStringList();
        QTest::newRow("no match") << u"dentist"_s << QStringList();
    }
    void shouldSearchTextsAndNotes() {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        Store& store = startWithArchive();
        QList<TaskId> expected;
        for (const QString& text : found)
            expected.append(byText(text).id);
        QCOMPARE(store.archivedIDsInOrder(query), expected);
    }

    void shouldSearchWhatTheArchiveHoldsNow() {
        Store& store = startWithArchive();
        const QString milk = u"milk"_s;
        QCOMPARE(store.archivedIDsInOrder(milk).size(), 3);

        TodoItem run = task(u"Milk run"_s);
        store.setItems({run});
        store.setDone({run.id}, true);
        f->time.advance(1220);
        const QList<TaskId> found = store.archivedIDsInOrder(milk);
        QCOMPARE(found.size(), 4);
        QCOMPARE(found.first(), store.archive().first().items.first().id);

        f->time.advance(1000);
        store.removeArchived({byText(u"Buy MILK"_s).id});
        QCOMPARE(store.archivedIDsInOrder(milk).size(), 3);
        QVERIFY(!store.archivedIDsInOrder(milk).contains(byText(u"Buy MILK"_s).id));
        store.undo();
        QCOMPARE(store.archivedIDsInOrder(milk), found);
    }

    void shouldRemoveEntriesAndEmptiedDays() {
        Store& store = startWithArchive();
        store.removeArchived(
            {byText(u"\u00C9clair for tea"_s).id, byText(u"Walk"_s).id, byText(u"Call Sam"_s).id});
        const Archive archive = f->readDayFile()->archive.value();
        QCOMPARE(archive.size(), 1);
        QCOMPARE(archive[0].date, sunday.date);
        QCOMPARE(textsOf(archive[0].items), words({"Buy MILK", "Stra\u00DFe fegen"}));
    }

    void shouldBringEntriesBackAsNewTasks() {
        Store& store = startWithArchive();
        const ArchivedItem older = byText(u"\u00C9clair for tea"_s);
        const ArchivedItem newer = byText(u"Call Sam"_s);
        store.bringBackMany({older.id, newer.id});

        const auto file = f->readDayFile();
        QCOMPARE(textsOf(file->items), words({"Today", "Call Sam", "\u00C9clair for tea"}));
        const TodoItem& back = file->items[2];
        QCOMPARE(back.notes, older.notes);
        QVERIFY(back.id != older.id && back.id != newer.id && !back.id.isNull());
        QVERIFY(!back.done && !back.repeats && !back.pinnedTop && !back.highlighted &&
                !back.clearedToday);
        QCOMPARE(back.schedule, Schedule::everyDay);
        QCOMPARE(textsOf(file->archive->at(0).items), words({"Buy MILK", "Stra\u00DFe fegen"}));
        QCOMPARE(textsOf(file->archive->at(1).items), words({"Walk"}));
    }

    void shouldSendATaskToADayKeepingItsIdentity() {
        TodoItem item = task(u"Pay rent"_s, true);
        item.pinnedTop = true;
        const ScheduledItem x = scheduledOn(u"2026-06-20"_s, task(u"X"_s));
        const ScheduledItem y = scheduledOn(u"2026-06-18"_s, task(u"Y"_s));
        const ScheduledItem z = scheduledOn(u"2026-06-20"_s, task(u"Z"_s));
        Store& store = startWithArchive({x, y, z}, TodoList{item}); // stored out of order

        item.text = u"Pay the rent"_s; // the caller's edited copy is what waits
        store.sendToDay(item, u"2026-06-20"_s);

        const auto file = f->readDayFile();
        QVERIFY(file->items.isEmpty());
        QCOMPARE(textsOf(*file->scheduled), words({"Y", "X", "Z", "Pay the rent"}));
        const ScheduledItem& sent = file->scheduled->at(3);
        QCOMPARE(sent.date, u"2026-06-20"_s);
        QCOMPARE(sent.item.id, item.id);
        QVERIFY(sent.id != item.id);
        QVERIFY(!sent.item.done && sent.item.pinnedTop);
    }

    void shouldNotSendATaskThatIsNotOnTheList() {
        Store& store = startWithArchive();
        store.sendToDay(task(u"Elsewhere"_s), u"2026-06-20"_s);
        QVERIFY(store.scheduled().isEmpty());
        QCOMPARE(store.undoCount(), 0);
        QCOMPARE(store.items(), TodoList{onList});
    }

    void shouldEditAScheduledTask_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("dates");
        QTest::newRow("trimmed") << u" \tDentist at 9\t "_s << words({"Dentist at 9", "Later"})
                                 << words({"2026-06-18", "2026-06-25"});
        QTest::newRow("blank deletes") << u" \t "_s << words({"Later"}) << words({"2026-06-25"});
        QTest::newRow("token moves it") << u"Dentist >30/6"_s << words({"Later", "Dentist"})
                                        << words({"2026-06-25", "2026-06-30"});
        QTest::newRow("token alone") << u"Dentist >1/10 "_s << words({"Later", "Dentist"})
                                     << words({"2026-06-25", "2026-10-01"});
        QTest::newRow("line break kept") << u"Dentist\n"_s << words({"Dentist\n", "Later"})
                                         << words({"2026-06-18", "2026-06-25"});
    }
    void shouldEditAScheduledTask() {
        QFETCH(QString, text);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, dates);
        const ScheduledItem dentist = scheduledOn(u"2026-06-18"_s, task(u"Dentist"_s));
        Store& store = startWithArchive({dentist, scheduledOn(u"2026-06-25"_s, task(u"Later"_s))});
        store.editScheduled(dentist.id, text);
        const ScheduledList onDisk = f->readDayFile()->scheduled.value();
        QCOMPARE(textsOf(onDisk), texts);
        QCOMPARE(datesOf(onDisk), dates);
    }

    void shouldAddAndEditScheduledNotes() {
        ScheduledItem full = scheduledOn(u"2026-06-18"_s, task(u"Full"_s));
        for (int i = 0; i < 10; ++i)
            full.item.notes.append(QString::number(i));
        ScheduledItem two = scheduledOn(u"2026-06-19"_s, task(u"Two"_s));
        two.item.notes = words({"first", "second"});
        Store& store = startWithArchive({full, two});

        QVERIFY(!store.addScheduledNote(full.id));
        QVERIFY(!store.addScheduledNote(TaskId::createUuid()));
        QCOMPARE(store.undoCount(), 0);

        QCOMPARE(store.addScheduledNote(two.id).value_or(-1), 2);
        QCOMPARE(f->readDayFile()->scheduled->at(1).item.notes, words({"first", "second", ""}));
        store.editScheduledNote(two.id, 2, u"\tthird "_s);
        store.editScheduledNote(two.id, 0, u"  "_s);
        store.editScheduledNote(two.id, 2, u"out of range"_s);
        store.editScheduledNote(two.id, -1, u"out of range"_s);
        QCOMPARE(f->readDayFile()->scheduled->at(1).item.notes, words({"second", "third"}));
        QCOMPARE(f->readDayFile()->scheduled->at(0), full);
    }

    void shouldBringAScheduledTaskForward_data() {
        QTest::addColumn<bool>("pin");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("pinned to the top") << true << words({"Early", "Today"});
        QTest::newRow("unpinned to the end") << false << words({"Today", "Early"});
    }
    void shouldBringAScheduledTaskForward() {
        QFETCH(bool, pin);
        QFETCH(QStringList, texts);
        TodoItem early = task(u"Early"_s, true);
        early.pinnedTop = pin;
        const ScheduledItem entry = scheduledOn(u"2026-06-18"_s, early);
        const ScheduledItem other = scheduledOn(u"2026-06-19"_s, task(u"Other"_s));
        Store& store = startWithArchive({entry, other});

        store.bringForward(early.id); // the task's identifier is not the entry's
        QCOMPARE(store.undoCount(), 0);
        store.bringForward(entry.id);

        const auto file = f->readDayFile();
        QCOMPARE(textsOf(file->items), texts);
        const TodoItem& arrived = file->items[texts.indexOf(u"Early"_s)];
        QCOMPARE(arrived.id, early.id);
        QVERIFY(!arrived.done);
        QCOMPARE(*file->scheduled, ScheduledList{other});
    }

    void shouldRemoveAScheduledEntryAlwaysAssigning() {
        const ScheduledItem entry = scheduledOn(u"2026-06-18"_s, task(u"Gone"_s));
        Store& store = startWithArchive({entry});
        store.removeScheduled(TaskId::createUuid());
        QCOMPARE(store.undoCount(), 1);
        QCOMPARE(store.scheduled().size(), 1);
        f->time.advance(1000);
        store.removeScheduled(entry.id);
        QCOMPARE(*f->readDayFile()->scheduled, ScheduledList{});
    }

    // Every operation is one undo step, those that change two lists included.
    void shouldUndoEachOperationInOneStep_data() {
        QTest::addColumn<Operation>("operation");
        const TaskId sundayFirst = sunday.items[0].id;
        const TaskId saturdayFirst = saturday.items[0].id;
        const TaskId waiting = scheduledId;
        const TodoItem listed = onList;
        QTest::newRow("remove archived")
            << Operation([=](Store& s) { s.removeArchived({saturdayFirst}); });
        QTest::newRow("bring back") << Operation([=](Store& s) {
            s.bringBackMany({sundayFirst, saturdayFirst});
        });
        QTest::newRow("send to a day")
            << Operation([=](Store& s) { s.sendToDay(listed, u"2026-07-01"_s); });
        QTest::newRow("edit scheduled")
            << Operation([=](Store& s) { s.editScheduled(waiting, u"Moved >1/7"_s); });
        QTest::newRow("add a note") << Operation([=](Store& s) { s.addScheduledNote(waiting); });
        QTest::newRow("bring forward") << Operation([=](Store& s) { s.bringForward(waiting); });
        QTest::newRow("remove scheduled")
            << Operation([=](Store& s) { s.removeScheduled(waiting); });
    }
    void shouldUndoEachOperationInOneStep() {
        QFETCH(Operation, operation);
        ScheduledItem waiting = scheduledOn(u"2026-06-18"_s, task(u"Waiting"_s));
        waiting.id = scheduledId;
        Store& store = startWithArchive({waiting});
        const auto before = f->readDayFile();

        operation(store);
        QVERIFY(f->readDayFile() != before);
        QCOMPARE(store.undoCount(), 1);
        store.undo();

        QCOMPARE(f->readDayFile(), before);
    }
};

QTEST_GUILESS_MAIN(ArchiveOperationsTest)
#include "tst_archive_operations.moc"
