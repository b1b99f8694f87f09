#include "store/day_file_builder.h"
#include "store/day_notation.h"
#include "support/store_fixture.h"

#include <QTest>

#include <functional>

using namespace wendle;
using namespace wendle::test;
using namespace Qt::StringLiterals;

namespace {

using Operation = std::function<void(Store&)>;

// Refuses every write, so the store keeps no copy of the lists as last written.
class RefusingDisk final : public DiskIo {
public:
    bool writeFileAtomically(const QString&, const QByteArray&) override { return false; }
};

} // namespace

Q_DECLARE_METATYPE(Operation)

// Every operation takes its arguments straight from the store's own lists, as views do when
// they hand on what they show.
class OwnRecordsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldTakeArgumentsFromTheStoresOwnLists_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("after");
        // Before: "a b c |  | 20:d//note 22:e | 14:f+ g+"; "?" is a task made anew.
        QTest::newRow("sendToDay")
            << Operation([](Store& s) { s.sendToDay(s.items()[0], s.scheduled()[0].date); })
            << u"b c |  | 20:d//note 20:a 22:e | 14:f+ g+"_s;
        QTest::newRow("setDone") << Operation([](Store& s) { s.setDone({s.items()[0].id}, true); })
                                 << u"a+ b c |  | 20:d//note 22:e | 14:f+ g+"_s;
        QTest::newRow("setHighlight")
            << Operation([](Store& s) { s.setHighlight({s.items()[1].id}, true); })
            << u"a b! c |  | 20:d//note 22:e | 14:f+ g+"_s;
        QTest::newRow("removeMany") << Operation([](Store& s) { s.removeMany({s.items()[0].id}); })
                                    << u"b c |  | 20:d//note 22:e | 14:f+ g+"_s;
        QTest::newRow("tomorrowMany")
            << Operation([](Store& s) { s.tomorrowMany({s.items()[0].id}); })
            << u"b c | a | 20:d//note 22:e | 14:f+ g+"_s;
        QTest::newRow("togglePinTop")
            << Operation([](Store& s) { s.togglePinTop(s.items()[2].id); })
            << u"c^ a b |  | 20:d//note 22:e | 14:f+ g+"_s;
        QTest::newRow("moveItem") << Operation([](Store& s) {
            s.moveItem(s.items()[0].id, s.items()[2].id);
        }) << u"b c a |  | 20:d//note 22:e | 14:f+ g+"_s;
        QTest::newRow("moveToEnd") << Operation([](Store& s) { s.moveToEnd(s.items()[0].id); })
                                   << u"b c a |  | 20:d//note 22:e | 14:f+ g+"_s;
        QTest::newRow("moveBy") << Operation([](Store& s) { s.moveBy(s.items()[0].id, 1); })
                                << u"b a c |  | 20:d//note 22:e | 14:f+ g+"_s;
        QTest::newRow("addLines") << Operation([](Store& s) {
            s.addLines(s.items()[1].text, false);
        }) << u"a b c ?=B |  | 20:d//note 22:e | 14:f+ g+"_s;
        QTest::newRow("removeArchived")
            << Operation([](Store& s) { s.removeArchived({s.archive()[0].items[0].id}); })
            << u"a b c |  | 20:d//note 22:e | 14:g+"_s;
        QTest::newRow("bringBackMany")
            << Operation([](Store& s) { s.bringBackMany({s.archive()[0].items[0].id}); })
            << u"a b c ?=F |  | 20:d//note 22:e | 14:g+"_s;
        QTest::newRow("removeScheduled")
            << Operation([](Store& s) { s.removeScheduled(s.scheduled()[0].id); })
            << u"a b c |  | 22:e | 14:f+ g+"_s;
        QTest::newRow("editScheduled") << Operation([](Store& s) {
            s.editScheduled(s.scheduled()[0].id, s.scheduled()[1].item.text);
        }) << u"a b c |  | 20:d=E//note 22:e | 14:f+ g+"_s;
        QTest::newRow("addScheduledNote")
            << Operation([](Store& s) { s.addScheduledNote(s.scheduled()[0].id); })
            << u"a b c |  | 20:d//note// 22:e | 14:f+ g+"_s;
        QTest::newRow("editScheduledNote") << Operation([](Store& s) {
            s.editScheduledNote(s.scheduled()[0].id, 0, s.scheduled()[0].item.text);
        }) << u"a b c |  | 20:d//D 22:e | 14:f+ g+"_s;
        QTest::newRow("bringForward")
            << Operation([](Store& s) { s.bringForward(s.scheduled()[0].id); })
            << u"a b c d//note |  | 22:e | 14:f+ g+"_s;
    }
    void shouldTakeArgumentsFromTheStoresOwnLists() {
        QFETCH(Operation, operation);
        QFETCH(QString, after);
        StoreFixture f;
        f.disk = std::make_shared<RefusingDisk>();
        const DayLists before = notation::lists(u"a b c |  | 20:d//note 22:e | 14:f+ g+"_s);
        f.writeDayFile(dayFile(notation::june(u"15"_s), before.items, before.archive,
                               before.tomorrow, before.scheduled));
        Store& store = f.start();
        // A change within the undo window takes no snapshot, and the refused write keeps none:
        // each list is then held by the store alone, and an assignment frees the one it replaced.
        TodoList items = store.items();
        items.detach();
        store.setItems(std::move(items));
        Archive archive = store.archive();
        archive.detach();
        store.setArchive(std::move(archive));
        ScheduledList scheduled = store.scheduled();
        scheduled.detach();
        store.setScheduled(std::move(scheduled));

        operation(store);
        const DayLists lists{store.items(), store.archive(), store.tomorrow(), store.scheduled()};
        QCOMPARE(notation::write(lists), after);
    }
};

QTEST_GUILESS_MAIN(OwnRecordsTest)
#include "tst_own_records.moc"
