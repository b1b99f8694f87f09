// The day file written on the store's writer thread: a change returns while a write is under
// way, changes made meanwhile reach the disk in one later write of the latest state, and the
// backups, the unreadable-file move and the watch for other programs' versions keep their order
// with the writes. A held disk stands the writer inside a write for as long as a test needs.
#include "reliability/day_state.h"
#include "store/day_file_builder.h"
#include "support/held_disk.h"
#include "support/store_fixture.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

using namespace wendle;
using namespace wendle::test;

namespace {

const DayKey today = QStringLiteral("2026-06-15");

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString& folder, const QString& prefix) {
    return QDir(folder).entryList({prefix + u'*'}, QDir::Files, QDir::Name);
}

// Another program's write: its own temporary file renamed into place, as sync tools do.
void renameIntoPlace(const QString& path, const QByteArray& bytes) {
    const QString part = path + QStringLiteral(".part");
    QFile file(part);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QCOMPARE(std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()),
             0);
}

QStringList itemTexts(const QByteArray& bytes) {
    const std::optional<DayFile> file = decodeDayFile(bytes);
    return file ? textsOf(file->items) : QStringList{QStringLiteral("<undecodable>")};
}

struct Background {
    StoreFixture f;
    std::shared_ptr<HeldDisk> disk = std::make_shared<HeldDisk>();

    Store& start(const QStringList& texts) {
        TodoList items;
        for (const QString& text : texts)
            items.append(task(text));
        f.writeDayFile(dayFile(today, items));
        return startOnFile();
    }
    Store& startOnFile() {
        f.disk = disk;
        f.background = true;
        Store& store = f.start();
        if (!store.flush()) // the start's backup
            qFatal("the start's backup did not end");
        return store;
    }
    QString backups() const { return f.dataFolder() + QStringLiteral("/Backups"); }
};

} // namespace

class BackgroundWritesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // GIVEN a write held on the disk  WHEN more changes come  THEN each returns at once, and
    // they reach the disk in one write of the latest state once the first is done.
    void shouldCoalesceChangesMadeWhileAWriteIsUnderWay() {
        Background b;
        Store& store = b.start({QStringLiteral("Pay rent")});
        const QByteArray original = readAll(b.f.dayFilePath());
        b.disk->hold();
        store.addLines(QStringLiteral("One"), false);
        QVERIFY(b.disk->waitUntilHeld());
        store.addLines(QStringLiteral("Two"), false);
        store.addLines(QStringLiteral("Three"), false);
        store.setDone({store.items().last().id}, true);
        QCOMPARE(readAll(b.f.dayFilePath()), original);
        QVERIFY(!store.flush(std::chrono::milliseconds(0))); // bounded: the write still stands

        b.disk->release();
        QVERIFY(store.flush());
        const QList<QByteArray> writes = b.disk->dayFileWrites();
        QCOMPARE(writes.size(), 2);
        QCOMPARE(itemTexts(writes[0]), words({"Pay rent", "One"}));
        QCOMPARE(writes[1], encodedState(store));
        QCOMPARE(readAll(b.f.dayFilePath()), encodedState(store));
        QVERIFY(!store.lastSaveFailed());
        QCOMPARE(store.items().size(), 4);
    }

    // The closed day's backup is made after the write under way and before the new day's: it
    // holds the closed day as the store left it.
    void shouldBackUpTheClosedDayBetweenTheWritesAroundIt() {
        Background b;
        Store& store = b.start({QStringLiteral("Pay rent")});
        for (const QString& name : filesIn(b.backups(), QStringLiteral("today-")))
            QVERIFY(QFile::remove(b.backups() + u'/' + name));
        b.disk->hold();
        store.addLines(QStringLiteral("Late task"), false);
        QVERIFY(b.disk->waitUntilHeld());
        b.f.time.set(QDateTime(QDate(2026, 6, 16), QTime(9, 0)));
        store.rolloverIfNeeded();
        b.disk->release();
        QVERIFY(store.flush());

        QStringList order;
        for (const HeldDisk::Write& write : b.disk->writes())
            order.append(QFileInfo(write.path).fileName());
        QCOMPARE(order.mid(order.size() - 3),
                 words({"today.json", "today-2026-06-15.json", "today.json"}));
        const QByteArray backup = readAll(b.backups() + QStringLiteral("/today-2026-06-15.json"));
        QCOMPARE(itemTexts(backup), words({"Pay rent", "Late task"}));
        const std::optional<DayFile> written = b.f.readDayFile();
        QVERIFY(written);
        QCOMPARE(written->date, QStringLiteral("2026-06-16"));
        QCOMPARE(readAll(b.f.dayFilePath()), encodedState(store));
    }

    // The watcher's notice of the store's own rename comes while the writer is still at work:
    // it is looked at once the write is in, and is no other program's version.
    void shouldNotTakeItsOwnWriteForAnotherVersion() {
        Background b;
        Store& store = b.start({QStringLiteral("Pay rent")});
        const QSignalSpy reloaded(&store, &Store::reloaded);
        b.disk->hold();
        store.addLines(QStringLiteral("Mine"), false);
        QVERIFY(b.disk->waitUntilHeld());
        b.f.watcher.fire();
        b.f.time.advance(300);
        b.disk->release();
        QVERIFY(store.flush());
        b.f.watcher.fire();
        b.f.time.advance(300);

        QCOMPARE(reloaded.count(), 0);
        QCOMPARE(store.undoCount(), 1);
        QCOMPARE(filesIn(b.backups(), QStringLiteral("today.other-")), QStringList());
        QCOMPARE(filesIn(b.backups(), QStringLiteral("today.replaced-")), QStringList());
        QCOMPARE(readAll(b.f.dayFilePath()), encodedState(store));
    }

    // The common base of a merge is the last state written: a task another program removed
    // after the store wrote it stays removed.
    void shouldMergeAnotherVersionOverTheLastStateWritten() {
        Background b;
        Store& store = b.start({QStringLiteral("Pay rent")});
        store.addLines(QStringLiteral("Mine"), false);
        QVERIFY(store.flush());
        std::optional<DayFile> theirs = b.f.readDayFile();
        QVERIFY(theirs);
        theirs->items.removeIf([](const TodoItem& item) { return item.text == u"Mine"; });
        renameIntoPlace(b.f.dayFilePath(), encodeDayFile(*theirs));

        b.f.time.advance(1000);
        store.addLines(QStringLiteral("Ours"), false);
        QVERIFY(store.flush());
        QCOMPARE(textsOf(store.items()), words({"Pay rent", "Ours"}));
        QCOMPARE(readAll(b.f.dayFilePath()), encodedState(store));
        QCOMPARE(filesIn(b.backups(), QStringLiteral("today.other-")).size(), 1);
    }

    // Another program's version that lands between two writes of the store's own is found by
    // the writer as it is about to write, and taken in instead of replaced.
    void shouldTakeInAVersionWrittenBetweenTwoWrites() {
        Background b;
        Store& store = b.start({QStringLiteral("Pay rent")});
        const QSignalSpy reloaded(&store, &Store::reloaded);
        store.addLines(QStringLiteral("Mine"), false);
        QVERIFY(store.flush());
        b.disk->holdLooks();
        b.f.time.advance(1000);
        store.addLines(QStringLiteral("Ours"), false);
        QVERIFY(b.disk->waitUntilHeld()); // the writer, about to write
        std::optional<DayFile> theirs = b.f.readDayFile();
        QVERIFY(theirs);
        theirs->items.append(task(QStringLiteral("Theirs")));
        renameIntoPlace(b.f.dayFilePath(), encodeDayFile(*theirs));
        b.disk->release();
        QVERIFY(store.flush());

        QCOMPARE(textsOf(store.items()), words({"Pay rent", "Mine", "Ours", "Theirs"}));
        QCOMPARE(readAll(b.f.dayFilePath()), encodedState(store));
        QCOMPARE(filesIn(b.backups(), QStringLiteral("today.other-")).size(), 1);
        QCOMPARE(reloaded.count(), 1);
        QVERIFY(!store.lastSaveFailed());
    }

    // The undecodable file is moved aside once, by the first write; the writes after it never
    // move the store's own file.
    void shouldMoveAnUnreadableFileAsideOnce() {
        Background b;
        const QByteArray broken = R"({"date":"2026-06-15","items":[{"id":"not-a-uuid"}]})";
        b.f.writeDayFile(broken);
        Store& store = b.startOnFile();
        b.disk->hold();
        store.addLines(QStringLiteral("One"), false);
        QVERIFY(b.disk->waitUntilHeld());
        store.addLines(QStringLiteral("Two"), false);
        b.disk->release();
        QVERIFY(store.flush());
        store.addLines(QStringLiteral("Three"), false);
        QVERIFY(store.flush());

        const QStringList kept = filesIn(b.f.dataFolder(), QStringLiteral("today.unreadable-"));
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readAll(b.f.dataFolder() + u'/' + kept.first()), broken);
        QCOMPARE(readAll(b.f.dayFilePath()), encodedState(store));
    }

    // A failed background write is told when its outcome is in, and the next write carries
    // everything since the last good one.
    void shouldTellAFailedWriteWhenItsOutcomeIsIn() {
        Background b;
        Store& store = b.start({QStringLiteral("Pay rent")});
        b.disk->failWith(ENOSPC);
        const QSignalSpy failures(&store, &Store::saveFailureChanged);
        store.addLines(QStringLiteral("Not written"), false);
        QVERIFY(store.flush());
        QVERIFY(store.lastSaveFailed());
        QCOMPARE(store.lastSaveError(), ENOSPC);
        QCOMPARE(failures.count(), 1);

        b.disk->failWith(0);
        QVERIFY(store.retryFailedSave());
        QVERIFY(!store.lastSaveFailed());
        QCOMPARE(failures.count(), 2);
        QCOMPARE(itemTexts(readAll(b.f.dayFilePath())), words({"Pay rent", "Not written"}));
    }
};

QTEST_GUILESS_MAIN(BackgroundWritesTest)
#include "tst_background_writes.moc"
