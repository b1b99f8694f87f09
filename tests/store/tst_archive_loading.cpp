#include "support/store_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// Sixty archive days of three entries before the day given, newest first.
Archive pastDays(QDate before) {
    Archive archive;
    for (int back = 1; back <= 60; ++back) {
        ArchiveDay day{before.addDays(-back).toString(Qt::ISODate), {}};
        for (int e = 0; e < 3; ++e)
            day.items.append({QUuid::createUuid(), u"Entry %1.%2"_s.arg(back).arg(e), e != 1, {}});
        archive.append(day);
    }
    return archive;
}

DayFile fileOf(const QString& date, const Archive& archive) {
    DayFile file;
    file.version = 1;
    file.date = date;
    file.items = {task(u"Pay rent"_s), task(u"Water plants"_s, true)};
    file.archive = archive;
    file.tomorrow = TodoList{task(u"Call Zoë"_s)};
    file.scheduled = ScheduledList{};
    return file;
}

qsizetype entryCount(const Archive& archive) {
    qsizetype n = 0;
    for (const ArchiveDay& day : archive)
        n += day.items.size();
    return n;
}

QStringList filesStartingWith(const QString& folder, const QString& prefix) {
    return QDir(folder).entryList({prefix + u'*'}, QDir::Files);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// At start the archive is decoded on a thread of its own after the rest of the file. Nothing
// that changes, saves or rolls over the lists may see it missing.
class ArchiveLoadingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldHoldEveryArchiveRecordWhatComesFirst_data() {
        QTest::addColumn<QString>("fileDate");
        QTest::addColumn<int>("daysLater"); // the clock moves on before anything is asked
        QTest::addColumn<bool>("change");

        QTest::newRow("a change at once") << u"2026-06-15"_s << 0 << true;
        QTest::newRow("the rollover of the start") << u"2026-06-14"_s << 0 << false;
        QTest::newRow("a rollover at once") << u"2026-06-15"_s << 1 << false;
    }
    void shouldHoldEveryArchiveRecordWhatComesFirst() {
        QFETCH(QString, fileDate);
        QFETCH(int, daysLater);
        QFETCH(bool, change);
        StoreFixture f;
        f.archiveInBackground = true;
        const Archive archive = pastDays(QDate::fromString(fileDate, Qt::ISODate));
        const QByteArray original = encodeDayFile(fileOf(fileDate, archive));
        f.writeDayFile(original);
        Store& store = f.start();
        f.time.advance(qint64(daysLater) * 24 * 3600 * 1000);
        if (change) {
            QVERIFY(!store.archiveLoaded());
            store.addLines(u"Buy milk"_s, false);
        } else {
            store.rolloverIfNeeded();
        }

        const std::optional<DayFile> written = f.readDayFile();
        QVERIFY(written && written->archive);
        const bool rolled = store.storedDate() != fileDate;
        QCOMPARE(written->archive->size(), archive.size() + (rolled ? 1 : 0));
        QCOMPARE(written->archive->mid(rolled ? 1 : 0), archive);
        QCOMPARE(store.archive(), *written->archive);
        QCOMPARE(written->items.size(), rolled ? 1 : 3); // rolled over: tomorrow's task alone

        // The start's backup is the file as it was read.
        f.store.reset();
        QCOMPARE(contentOf(f.dataFolder() + u"/Backups/today-"_s + fileDate + u".json"_s),
                 original);
    }

    void shouldAnnounceTheArchiveWhenItArrives() {
        StoreFixture f;
        f.archiveInBackground = true;
        const Archive archive = pastDays(QDate(2026, 6, 15));
        f.writeDayFile(fileOf(u"2026-06-15"_s, archive));
        Store& store = f.start();
        QCOMPARE(store.items().size(), 2);
        QCOMPARE(store.newestArchiveDay(), archive.constFirst());
        QSignalSpy arrived(&store, &Store::archiveChanged);
        QCOMPARE(entryCount(store.archive()), entryCount(archive)); // waits for it
        QCoreApplication::processEvents();
        QCOMPARE(arrived.size(), 1);
        QVERIFY(store.archiveLoaded());
        QCOMPARE(store.archive(), archive);
    }

    // The unreadable-file rule holds as if the archive had been decoded with the rest: the
    // starter tasks, and the file moved aside, never overwritten, at the first save.
    void shouldTreatAFileWithAnUndecodableArchiveAsUnreadable_data() {
        QTest::addColumn<bool>("changeFirst");
        QTest::newRow("the archive arrives first") << false;
        QTest::newRow("a change is asked for first") << true;
    }
    void shouldTreatAFileWithAnUndecodableArchiveAsUnreadable() {
        QFETCH(bool, changeFirst);
        StoreFixture f;
        f.archiveInBackground = true;
        QByteArray bytes = encodeDayFile(fileOf(u"2026-06-15"_s, pastDays(QDate(2026, 6, 15))));
        const qsizetype lastId = bytes.lastIndexOf("\"id\":\"", bytes.indexOf("\"tomorrow\"")) + 6;
        bytes[lastId] = 'Z'; // the oldest archive entry's identifier is no identifier
        f.writeDayFile(bytes);
        Store& store = f.start();
        QCOMPARE(store.items().size(), 2); // what the first frame shows
        if (changeFirst) {
            store.addLines(u"Buy milk"_s, false);
            QCOMPARE(store.items().size(), 2); // not made on lists that are no file's
            QCOMPARE(contentOf(f.dayFilePath()), bytes);
        }
        store.archive();
        QSignalSpy items(&store, &Store::itemsChanged);
        QCoreApplication::processEvents();
        QCOMPARE(items.size(), 1);
        QCOMPARE(store.items().size(), 4); // the starter tasks
        QVERIFY(store.archive().isEmpty());
        QVERIFY(store.tomorrow().isEmpty());
        QCOMPARE(store.undoCount(), 0);
        QCOMPARE(contentOf(f.dayFilePath()), bytes);

        store.addLines(u"Buy milk"_s, false);
        const QStringList kept = filesStartingWith(f.dataFolder(), u"today.unreadable-"_s);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(contentOf(f.dataFolder() + u'/' + kept[0]), bytes);
        QCOMPARE(f.readDayFile()->items.size(), 5);
    }
};

QTEST_GUILESS_MAIN(ArchiveLoadingTest)
#include "tst_archive_loading.moc"
