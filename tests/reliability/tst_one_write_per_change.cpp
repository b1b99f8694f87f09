// A crash between two writes of one change must not leave a state the user never saw: each
// operation below moves tasks between lists, and the disk stops taking writes after its first
// one, as if the process died there. The next start must find the state before the change or
// the state after it, never a task in two lists or in none.
#include "support/store_fixture.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// Takes a given number of day file writes, then no more.
class DyingDisk final : public DiskIo {
public:
    int writesLeft = -1; // unlimited

    bool writeFileAtomically(const QString& path, const QByteArray& data) override {
        if (path.endsWith(u"/today.json") && writesLeft >= 0) {
            if (writesLeft == 0)
                return false;
            --writesLeft;
        }
        return DiskIo::writeFileAtomically(path, data);
    }
};

struct Lists {
    TodoList items;
    Archive archive;
    TodoList tomorrow;
    ScheduledList scheduled;
    friend bool operator==(const Lists&, const Lists&) = default;
};

Lists listsOf(const Store& store) {
    return {store.items(), store.archive(), store.tomorrow(), store.scheduled()};
}

using Step = std::function<void(Store&, ManualTime&)>;

const TaskId& idOf(const Store& store, const QString& text) {
    for (const TodoItem& item : store.items()) {
        if (item.text == text)
            return item.id;
    }
    static const TaskId none;
    return none;
}

} // namespace

Q_DECLARE_METATYPE(Step)

class OneWritePerChangeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldLeaveTheStateBeforeOrAfterAChange_data() {
        QTest::addColumn<Step>("prepare");
        QTest::addColumn<Step>("change");
        const Step nothing = [](Store&, ManualTime&) {};
        const Step toTomorrow = [](Store& s, ManualTime&) {
            s.tomorrowMany({idOf(s, u"Call the bank"_s)});
        };
        const Step tick = [](Store& s, ManualTime&) {
            s.setDone({idOf(s, u"Call the bank"_s)}, true);
        };

        QTest::newRow("move to tomorrow") << nothing << toTomorrow;
        QTest::newRow("completion sweep")
            << tick << Step([](Store&, ManualTime& t) { t.advance(5000); });
        QTest::newRow("bring back from the archive") << nothing << Step([](Store& s, ManualTime&) {
            s.bringBackMany({s.archive().first().items.first().id});
        });
        QTest::newRow("send to a later day") << nothing << Step([](Store& s, ManualTime&) {
            const TodoItem item = s.items().first();
            s.sendToDay(item, u"2026-06-20"_s);
        });
        QTest::newRow("bring a scheduled task forward")
            << nothing
            << Step([](Store& s, ManualTime&) { s.bringForward(s.scheduled().first().id); });
        QTest::newRow("undo a move to tomorrow") << Step([=](Store& s, ManualTime& t) {
            toTomorrow(s, t);
            t.advance(1000);
        }) << Step([](Store& s, ManualTime&) { s.undo(); });
        QTest::newRow("redo a move to tomorrow") << Step([=](Store& s, ManualTime& t) {
            toTomorrow(s, t);
            t.advance(1000);
            s.undo();
            t.advance(1000);
        }) << Step([](Store& s, ManualTime&) { s.redo(); });
        QTest::newRow("paste for today and a later day")
            << nothing << Step([](Store& s, ManualTime&) {
                   s.addLines(u"Buy stamps\nDentist >20/6\nPost the parcel"_s, false);
               });
        QTest::newRow("entry for a later day") << nothing << Step([](Store& s, ManualTime&) {
            s.addLines(u"Renew the passport >22/6"_s, false);
        });
        QTest::newRow("day rollover") << tick << Step([](Store& s, ManualTime& t) {
            t.set(QDateTime(QDate(2026, 6, 16), QTime(9, 0)));
            s.rolloverIfNeeded();
        });
    }
    void shouldLeaveTheStateBeforeOrAfterAChange() {
        QFETCH(Step, prepare);
        QFETCH(Step, change);
        StoreFixture f;
        DayFile file;
        file.version = 1;
        file.date = u"2026-06-15"_s;
        file.items = {task(u"Call the bank"_s), task(u"Water the plants"_s)};
        file.archive =
            Archive{{u"2026-06-14"_s, {{TaskId::createUuid(), u"Book the MOT"_s, true, {}}}}};
        file.tomorrow = TodoList{task(u"Pick up the suit"_s)};
        file.scheduled =
            ScheduledList{{TaskId::createUuid(), u"2026-06-18"_s, task(u"Pay rent"_s)}};
        f.writeDayFile(file);
        auto disk = std::make_shared<DyingDisk>();
        f.disk = disk;
        Store& store = f.start();
        prepare(store, f.time);
        f.time.advance(1000);
        const Lists before = listsOf(store);

        disk->writesLeft = 1;
        change(store, f.time);
        const Lists after = listsOf(store);
        QVERIFY(after != before);

        disk->writesLeft = -1;
        f.disk.reset();
        const Lists found = listsOf(f.start()); // the next start, on what reached the disk
        QVERIFY2(found == after || found == before,
                 "the day file holds a state between the change's writes");
    }
};

QTEST_GUILESS_MAIN(OneWritePerChangeTest)
#include "tst_one_write_per_change.moc"
