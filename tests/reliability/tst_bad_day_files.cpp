// Day files that are damaged or hostile. One that does not decode gives the starter tasks, is
// backed up and kept byte for byte beside the new file at the first change, and is never
// salvaged from; one that decodes loads by the usual rules, however odd its values. None may
// crash or hang the store. (Their decoding time against size is measured in bench/reliability.)
#include "day_state.h"
#include "hostile_day_files.h"
#include "support/store_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

using Bytes = std::function<QByteArray()>;
using Check = std::function<void(const Store&)>;

QStringList kept(const StoreFixture& f) {
    return QDir(f.dataFolder()).entryList({u"today.unreadable-*.json"_s}, QDir::AllEntries);
}

} // namespace

Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(Check)

class BadDayFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldStartFromTheStarterTasksAndKeepTheFile_data() {
        QTest::addColumn<Bytes>("bytes");
        for (const HostileFile& file : undecodableDayFiles())
            QTest::newRow(file.name) << Bytes(file.bytes);
    }
    void shouldStartFromTheStarterTasksAndKeepTheFile() {
        QFETCH(Bytes, bytes);
        const QByteArray original = bytes();
        StoreFixture f;
        f.writeDayFile(original);
        Store& store = f.start();

        QCOMPARE(store.items().size(), 4);
        for (qsizetype i = 0; i < 4; ++i)
            QCOMPARE(store.items()[i].text, Store::starterTasks()[i].text);
        QVERIFY(store.archive().isEmpty() && store.tomorrow().isEmpty());
        QVERIFY(store.scheduled().isEmpty());
        QCOMPARE(store.storedDate(), u"2026-06-15"_s);
        QVERIFY(bytesOf(f.dayFilePath()) == original); // untouched until the first change
        QVERIFY(bytesOf(f.dataFolder() + u"/Backups/today-2026-06-15.json"_s) == original);

        store.addLines(u"A fresh start"_s, false);
        QVERIFY(!store.lastSaveFailed());
        const QStringList copies = kept(f);
        QCOMPARE(copies.size(), 1);
        QVERIFY(bytesOf(f.dataFolder() + u'/' + copies.first()) == original);
        QCOMPARE(bytesOf(f.dayFilePath()), encodedState(store));
    }

    void shouldLoadWhatDecodesByTheUsualRules_data() {
        QTest::addColumn<Bytes>("bytes");
        QTest::addColumn<Check>("check");
        QTest::newRow("a duplicate key: the last one wins")
            << Bytes([] { return duplicateItems("First", "Second"); }) << Check([](const Store& s) {
                   QCOMPARE(s.items().size(), 1);
                   QCOMPARE(s.items().first().text, u"Second"_s);
               });
        QTest::newRow("a 50 MB text")
            << Bytes([] { return hugeText(50 * 1024 * 1024); }) << Check([](const Store& s) {
                   QCOMPARE(s.items().size(), 1);
                   QCOMPARE(s.items().first().text.size(), 50 * 1024 * 1024);
               });
        QTest::newRow("a 50 MB unknown key")
            << Bytes([] { return hugeKey(50 * 1024 * 1024); }) << Check([](const Store& s) {
                   QVERIFY(s.items().isEmpty());
                   QCOMPARE(s.storedDate(), u"2026-06-15"_s);
               });
        // A date that is no calendar day still names the day the list belongs to: it differs
        // from today, so the list is filed under it at once and today's list starts afresh.
        const auto filedUnder = [](const QString& date) {
            return Check([date](const Store& s) {
                QCOMPARE(s.storedDate(), u"2026-06-15"_s);
                QVERIFY(s.items().isEmpty());
                QCOMPARE(s.archive().size(), 1);
                QCOMPARE(s.archive().first().date, date);
                QCOMPARE(s.archive().first().items.first().text, u"Gym"_s);
            });
        };
        QTest::newRow("no such day") << Bytes([] { return dayJson("2026-13-45", taskJson("Gym")); })
                                     << filedUnder(u"2026-13-45"_s);
        QTest::newRow("an empty date")
            << Bytes([] { return dayJson("", taskJson("Gym")); }) << filedUnder(QString());
        QTest::newRow("a date in 9999")
            << Bytes([] { return dayJson("9999-12-31", taskJson("Gym")); })
            << filedUnder(u"9999-12-31"_s);
        QTest::newRow("a date that is a path")
            << Bytes([] { return dayJson("../../../escape", taskJson("Gym")); })
            << filedUnder(u"../../../escape"_s);
    }
    void shouldLoadWhatDecodesByTheUsualRules() {
        QFETCH(Bytes, bytes);
        QFETCH(Check, check);
        StoreFixture f;
        f.writeDayFile(bytes());
        Store& store = f.start();
        check(store);
        QVERIFY(kept(f).isEmpty());
        store.addLines(u"One more"_s, false);
        QCOMPARE(bytesOf(f.dayFilePath()), encodedState(store));
        // Nothing is written outside the data folder, whatever the date says.
        QDirIterator all(f.root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
        while (all.hasNext())
            QVERIFY2(all.next().startsWith(f.dataFolder()), qPrintable(all.filePath()));
    }

    // A folder where the day file belongs reads as nothing and is moved aside like a file.
    void shouldMoveAFolderInTheDayFilesPlaceAside() {
        StoreFixture f;
        QVERIFY(QDir().mkpath(f.dayFilePath() + u"/inside"_s));
        Store& store = f.start();
        QCOMPARE(store.items().size(), 4);
        store.addLines(u"A fresh start"_s, false);
        QVERIFY(!store.lastSaveFailed());
        QCOMPARE(bytesOf(f.dayFilePath()), encodedState(store));
        const QStringList copies = kept(f);
        QCOMPARE(copies.size(), 1);
        QVERIFY(QFileInfo(f.dataFolder() + u'/' + copies.first() + u"/inside"_s).isDir());
    }
};

QTEST_GUILESS_MAIN(BadDayFilesTest)
#include "tst_bad_day_files.moc"
