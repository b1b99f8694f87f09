#include "store/day_file_builder.h"
#include "support/store_fixture.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

using namespace wendle;
using namespace wendle::test;

namespace {

// The store looks at the file once the notices have stopped for this long, or after the longest
// wait while they go on.
constexpr int settleMs = 300;
constexpr int longestWaitMs = 2000;

const DayKey today = QStringLiteral("2026-06-15");

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Another program's writes: a copy or an editor writing into the file itself, or a sync tool
// renaming its new file into place.
void writeInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}
void renameIntoPlace(const QString& path, const QByteArray& bytes) {
    const QString temporary = path + QStringLiteral(".sync-part");
    writeInPlace(temporary, bytes);
    QCOMPARE(
        std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()),
        0);
}

QStringList filesIn(const QString& folder, const QString& prefix) {
    return QDir(folder).entryList({prefix + u'*'}, QDir::Files, QDir::Name);
}

// Refuses every write while failing, as a full disk would.
class FailingDisk : public DiskIo {
public:
    bool failing = false;
    bool writeFileAtomically(const QString& path, const QByteArray& data) override {
        return !failing && DiskIo::writeFileAtomically(path, data);
    }
};

class CountingReads : public DiskIo {
public:
    int reads = 0;
    std::optional<QByteArray> readFile(const QString& path) override {
        ++reads;
        return DiskIo::readFile(path);
    }
};

// A file system whose times are too coarse to show a write in place.
class FrozenStamps : public DiskIo {
public:
    std::optional<FileStamp> stamp(const QString& path) override {
        return DiskIo::stamp(path) ? std::optional<FileStamp>(FileStamp{}) : std::nullopt;
    }
};

struct Running {
    StoreFixture f;
    std::unique_ptr<QSignalSpy> reloaded;

    // A store over a day file holding these tasks.
    Store& start(const QStringList& texts) {
        TodoList items;
        for (const QString& text : texts)
            items.append(task(text));
        f.writeDayFile(dayFile(today, items));
        Store& store = f.start();
        reloaded = std::make_unique<QSignalSpy>(&store, &Store::reloaded);
        return store;
    }
    Store& store() { return *f.store; }
    QString backups() const { return f.dataFolder() + QStringLiteral("/Backups"); }

    // The file as another program leaves it, changed by edit.
    QByteArray edited(const std::function<void(DayFile&)>& edit) const {
        std::optional<DayFile> file = f.readDayFile();
        if (!file)
            return {};
        edit(*file);
        return encodeDayFile(*file);
    }

    void notice(FileEvent event = FileEvent::replaced) {
        f.watcher.fire(event);
        f.time.advance(settleMs);
    }

    // One of a script's writes: a version with the one task "Version n", said at once.
    void writeVersion(int n) {
        renameIntoPlace(f.dayFilePath(), edited([n](DayFile& file) {
                            file.items = {task(QStringLiteral("Version %1").arg(n))};
                        }));
        f.watcher.fire();
    }
};

TodoItem* find(TodoList& items, const QString& text) {
    for (TodoItem& item : items) {
        if (item.text == text)
            return &item;
    }
    return nullptr;
}

} // namespace

class ExternalChangesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldWatchTheDayFile() {
        StoreFixture f;
        f.start();
        QCOMPARE(f.watcher.path, f.dayFilePath());
    }

    // GIVEN a change since the start  WHEN this morning's backup is copied over the file
    // THEN it is taken as it is, undo history ends, and what Wendle held is kept aside.
    void shouldTakeABackupCopiedOverTheFile() {
        Running r;
        Store& store = r.start({QStringLiteral("Pay rent"), QStringLiteral("Call Sam")});
        store.addLines(QStringLiteral("Buy milk"), false);
        const QByteArray backup = readAll(r.backups() + QStringLiteral("/today-2026-06-15.json"));
        QVERIFY(!backup.isEmpty());

        writeInPlace(r.f.dayFilePath(), backup);
        r.notice(FileEvent::writtenInPlace);

        QCOMPARE(r.reloaded->count(), 1);
        QCOMPARE(textsOf(store.items()), words({"Pay rent", "Call Sam"}));
        QCOMPARE(store.undoCount(), 0);
        QCOMPARE(readAll(r.f.dayFilePath()), backup); // nothing to write back
        const QStringList replaced = filesIn(r.backups(), QStringLiteral("today.replaced-"));
        QCOMPARE(replaced.size(), 1);
        const auto kept = decodeDayFile(readAll(r.backups() + u'/' + replaced[0]));
        QVERIFY(kept);
        QCOMPARE(textsOf(kept->items), words({"Pay rent", "Call Sam", "Buy milk"}));
        QCOMPARE(filesIn(r.backups(), QStringLiteral("today-")).size(), 1);
    }

    // An older day's file goes through the day change, as at a start.
    void shouldRollOverAnOlderDaysFileCopiedIn() {
        Running r;
        Store& store = r.start({QStringLiteral("Today's task")});
        const QByteArray yesterday = encodeDayFile(
            dayFile(QStringLiteral("2026-06-14"),
                    {pinned(task(QStringLiteral("Pinned"))), task(QStringLiteral("Left open")),
                     task(QStringLiteral("Done"), true)}));

        renameIntoPlace(r.f.dayFilePath(), yesterday);
        r.notice();

        QCOMPARE(textsOf(store.items()), words({"Pinned"}));
        QCOMPARE(store.archive().first().date, QStringLiteral("2026-06-14"));
        QCOMPARE(textsOf(store.archive().first().items), words({"Left open", "Done"}));
        QCOMPARE(store.storedDate(), today);
        const auto written = r.f.readDayFile();
        QVERIFY(written);
        QCOMPARE(written->date, today);
        QCOMPARE(written->items, store.items());
        QCOMPARE(r.reloaded->count(), 1);
    }

    // GIVEN a second machine syncing the file, where the next day began a moment earlier
    // THEN its new day is taken, and not closed again here while this clock is still before it.
    void shouldNotCloseADayThatBeganElsewhere() {
        Running r;
        r.f.time.set(QDateTime(QDate(2026, 6, 15), QTime(23, 59, 58)));
        Store& store = r.start({QStringLiteral("Left open")});
        const QByteArray nextDay = encodeDayFile(
            dayFile(QStringLiteral("2026-06-16"), {task(QStringLiteral("New day"))},
                    {{today, {entry(QStringLiteral("Left open"), false)}}}));
        renameIntoPlace(r.f.dayFilePath(), nextDay);
        r.notice();
        QCOMPARE(store.storedDate(), QStringLiteral("2026-06-16"));
        QCOMPARE(textsOf(store.items()), words({"New day"}));
        store.rolloverIfNeeded(); // the window activated before midnight here
        QCOMPARE(textsOf(store.items()), words({"New day"}));
        QCOMPARE(readAll(r.f.dayFilePath()), nextDay);

        r.f.time.advance(3000); // midnight here: the day has already changed
        store.rolloverIfNeeded();
        QCOMPARE(textsOf(store.items()), words({"New day"}));
        QCOMPARE(store.archive().size(), 1);
    }

    // A merge brings both versions to one day first: an older day's version is rolled over to
    // it, as a load would. What that version no longer holds counts as removed there.
    void shouldMergeAnOlderDaysVersionAfterItsDayChange() {
        Running r;
        auto disk = std::make_shared<FailingDisk>();
        r.f.disk = disk;
        Store& store = r.start({QStringLiteral("Pay rent")});
        disk->failing = true;
        store.addLines(QStringLiteral("Added here"), false);
        renameIntoPlace(r.f.dayFilePath(),
                        encodeDayFile(dayFile(QStringLiteral("2026-06-14"),
                                              {task(QStringLiteral("Left open yesterday"))})));
        r.notice();
        QCOMPARE(store.storedDate(), today);
        QCOMPARE(textsOf(store.items()), words({"Added here"}));
        QCOMPARE(store.archive().first().date, QStringLiteral("2026-06-14"));
        QCOMPARE(textsOf(store.archive().first().items), words({"Left open yesterday"}));
    }

    // GIVEN another program edited the file  WHEN Wendle changes a task before it has looked
    // THEN the save merges both, keeps the other version aside, and loses neither edit.
    void shouldMergeAnEditMadeInTwoPlaces() {
        Running r;
        Store& store = r.start(
            {QStringLiteral("Pay rent"), QStringLiteral("Call Sam"), QStringLiteral("Gym")});
        const TodoItem added = task(QStringLiteral("Added there"));
        const QByteArray theirs = r.edited([&](DayFile& file) {
            find(file.items, QStringLiteral("Call Sam"))->text = QStringLiteral("Call Sam back");
            find(file.items, QStringLiteral("Gym"))->text = QStringLiteral("Gym at six");
            file.items.append(added);
        });
        renameIntoPlace(r.f.dayFilePath(), theirs);

        TodoList items = store.items();
        find(items, QStringLiteral("Pay rent"))->highlighted = true;
        find(items, QStringLiteral("Gym"))->text = QStringLiteral("Gym at seven");
        store.setItems(items);

        QCOMPARE(textsOf(store.items()),
                 words({"Pay rent", "Call Sam back", "Gym at seven", "Added there"}));
        QVERIFY(store.items()[0].highlighted);
        QCOMPARE(store.items()[2].notes, words({"Gym at six"}));
        QCOMPARE(store.items()[3].id, added.id);
        QCOMPARE(r.f.readDayFile()->items, store.items());
        QCOMPARE(r.reloaded->count(), 1);
        QCOMPARE(store.undoCount(), 0);
        const QStringList other = filesIn(r.backups(), QStringLiteral("today.other-"));
        QCOMPARE(other.size(), 1);
        QCOMPARE(readAll(r.backups() + u'/' + other[0]), theirs);

        // The notices of both writes come later and find the file as Wendle wrote it.
        r.notice();
        QCOMPARE(r.reloaded->count(), 1);
    }

    // A save that failed left Wendle's change in memory only; the other program's write came
    // after it, so its text wins a conflict and Wendle's stays as a note.
    void shouldMergeAChangeThatAFailedSaveLeftUnwritten() {
        Running r;
        auto disk = std::make_shared<FailingDisk>();
        r.f.disk = disk;
        Store& store = r.start({QStringLiteral("Pay rent"), QStringLiteral("Gym")});
        disk->failing = true;
        TodoList items = store.items();
        items[0].text = QStringLiteral("Pay rent today");
        store.setItems(items);
        QVERIFY(store.lastSaveFailed());

        const TodoItem added = task(QStringLiteral("Added there"));
        renameIntoPlace(r.f.dayFilePath(), r.edited([&](DayFile& file) {
            file.items[0].text = QStringLiteral("Pay rent by Friday");
            file.items.append(added);
        }));
        r.notice();

        QCOMPARE(textsOf(store.items()), words({"Pay rent by Friday", "Gym", "Added there"}));
        QCOMPARE(store.items()[0].notes, words({"Pay rent today"}));
        disk->failing = false;
        QVERIFY(store.retryFailedSave());
        QCOMPARE(r.f.readDayFile()->items, store.items());
    }

    void shouldWaitForTheFileToSettle() {
        Running r;
        Store& store = r.start({QStringLiteral("Before")});
        renameIntoPlace(r.f.dayFilePath(), r.edited([](DayFile& file) {
            file.items = {task(QStringLiteral("Synced")), task(QStringLiteral("Ticked"), true)};
        }));
        r.f.watcher.fire();
        r.f.time.advance(settleMs - 1);
        QCOMPARE(textsOf(store.items()), words({"Before"}));
        r.f.time.advance(1);
        QCOMPARE(textsOf(store.items()), words({"Synced", "Ticked"}));

        // A ticked task that came in is filed as after a start.
        r.f.time.advance(900 + 320);
        QCOMPARE(textsOf(store.items()), words({"Synced"}));
        QCOMPARE(textsOf(store.archive().first().items), words({"Ticked"}));
    }

    // GIVEN a script writing the file fifteen times, 0.1 s apart  THEN the store looks at it
    // once, after the last write, and takes the last version.
    void shouldLookOnceAtARapidSeriesOfWrites() {
        Running r;
        Store& store = r.start({QStringLiteral("Before")});
        for (int i = 1; i <= 15; ++i) {
            r.writeVersion(i);
            r.f.time.advance(100);
        }
        QCOMPARE(r.reloaded->count(), 0);
        r.f.time.advance(settleMs - 100);
        QCOMPARE(r.reloaded->count(), 1);
        QCOMPARE(textsOf(store.items()), words({"Version 15"}));
    }

    // A file that never rests is still looked at, at the longest wait.
    void shouldNotWaitForeverForAQuietFile() {
        Running r;
        Store& store = r.start({QStringLiteral("Before")});
        for (int i = 1; i <= 50; ++i) {
            r.writeVersion(i);
            r.f.time.advance(100);
            if (i == longestWaitMs / 100 + settleMs / 100)
                QCOMPARE(r.reloaded->count(), 1);
        }
        r.f.time.advance(settleMs);
        QCOMPARE(textsOf(store.items()), words({"Version 50"}));
        QVERIFY(r.reloaded->count() >= 2);
    }

    void shouldNeverTakeAnUndecodableWrite_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArrayLiteral("\x89PNG\r\n\x1a\n");
        QTest::newRow("cut off by a crash") << QByteArrayLiteral("{\"date\":\"2026-06-15\",\"ite");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another schema") << QByteArrayLiteral(R"({"tasks":["Pay rent"]})");
    }
    // THEN Wendle's state stays, with its undo history; the bad file is kept aside and the day
    // file holds Wendle's state again.
    void shouldNeverTakeAnUndecodableWrite() {
        QFETCH(QByteArray, bytes);
        Running r;
        Store& store = r.start({QStringLiteral("Pay rent")});
        store.addLines(QStringLiteral("Buy milk"), false);
        const TodoList before = store.items();

        writeInPlace(r.f.dayFilePath(), bytes);
        r.notice(FileEvent::writtenInPlace);

        QCOMPARE(store.items(), before);
        QCOMPARE(store.undoCount(), 1);
        QCOMPARE(r.reloaded->count(), 0);
        const QStringList kept = filesIn(r.f.dataFolder(), QStringLiteral("today.unreadable-"));
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readAll(r.f.dataFolder() + u'/' + kept[0]), bytes);
        QCOMPARE(r.f.readDayFile()->items, before);
    }

    void shouldNotReadTheFileAfterItsOwnWrites() {
        Running r;
        auto disk = std::make_shared<CountingReads>();
        r.f.disk = disk;
        Store& store = r.start({QStringLiteral("Pay rent")});
        store.addLines(QStringLiteral("Buy milk"), false);
        const int reads = disk->reads;
        r.notice();
        QCOMPARE(disk->reads, reads);
        QCOMPARE(r.reloaded->count(), 0);
    }

    // Where the file's times are too coarse to tell, a write in place is found by its content.
    void shouldReadAFileWrittenInPlaceWhoseStampStayed() {
        Running r;
        r.f.disk = std::make_shared<FrozenStamps>();
        Store& store = r.start({QStringLiteral("Pay rent")});
        writeInPlace(r.f.dayFilePath(), r.edited([](DayFile& file) {
            file.items[0].text = QStringLiteral("Pay rent by Friday");
        }));
        r.notice(FileEvent::writtenInPlace);
        QCOMPARE(textsOf(store.items()), words({"Pay rent by Friday"}));
    }

    void shouldWriteBackARemovedFile() {
        Running r;
        Store& store = r.start({QStringLiteral("Pay rent")});
        QVERIFY(QFile::remove(r.f.dayFilePath()));
        r.notice();
        QCOMPARE(r.f.readDayFile()->items, store.items());
        QCOMPARE(r.reloaded->count(), 0);
    }

    // Copies of replaced versions go into the backups folder under their own names: the daily
    // backups' pruning does not count them, and only the newest seven stay.
    void shouldKeepTheSevenNewestReplacedVersions() {
        Running r;
        Store& store = r.start({QStringLiteral("Start")});
        for (int i = 1; i <= 9; ++i) {
            store.addLines(QStringLiteral("Own %1").arg(i), false);
            renameIntoPlace(r.f.dayFilePath(), r.edited([i](DayFile& file) {
                file.items = {task(QStringLiteral("Theirs %1").arg(i))};
            }));
            r.notice();
            r.f.time.advance(1000);
        }
        QCOMPARE(r.reloaded->count(), 9);
        const QStringList replaced = filesIn(r.backups(), QStringLiteral("today.replaced-"));
        QCOMPARE(replaced.size(), 7);
        const auto newest = decodeDayFile(readAll(r.backups() + u'/' + replaced.last()));
        QCOMPARE(textsOf(newest->items), words({"Theirs 8", "Own 9"}));
        QCOMPARE(filesIn(r.backups(), QStringLiteral("today-")).size(), 1);
    }
};

QTEST_GUILESS_MAIN(ExternalChangesTest)
#include "tst_external_changes.moc"
