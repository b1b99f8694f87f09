/*
 * Checks how the store keeps its data on disk: the first save, file modes, older and unreadable
 * documents, the move from a former folder, daily backups, leftover temporary files and refused
 * writes. The tests prepare files in the fixture's folder, start a store on them, and then compare
 * the store's lists with what is on disk. Preparation has to come before start(), because loading,
 * backing up and tidying take place there, whereas the day file itself is replaced only by a later
 * change.
 */
#include "support/store_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace wendle;
using namespace wendle::test;

namespace {

// The archive, tomorrow and scheduled fields are optional. They are set to empty lists here, not
// left unset, so the encoded file is a complete current document.
DayFile dayFile(const DayKey& date, TodoList items) {
    DayFile file;
    file.version = 1;
    file.date = date;
    file.items = std::move(items);
    file.archive = Archive{};
    file.tomorrow = TodoList{};
    file.scheduled = ScheduledList{};
    return file;
}

// Returns only the permission bits, without the file type. A failed stat gives 0, which matches
// neither 0600 nor 0700, so a missing file fails the comparison.
mode_t modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 0777;
}

// QDir leaves out dot files unless asked. Without the Hidden flag, a leftover such as
// .today.json.tmp-Ab12Cd would go unnoticed and the check for temporary files would prove nothing.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Refuses every write, as a full disk or a read-only folder would.
class FailingDisk : public DiskIo {
public:
    bool failing = true;
    // While failing is set, the base class is not called at all, so the file already on disk keeps
    // its content.
    bool writeFileAtomically(const QString& path, const QByteArray& data) override {
        return !failing && DiskIo::writeFileAtomically(path, data);
    }
};

} // namespace

class StorageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldWriteNothingUntilTheFirstChange() {
        StoreFixture f;
        Store& store = f.start();
        QVERIFY(QFileInfo(f.dataFolder()).isDir());
        // Starting creates the folder but no day file; the four starter tasks exist in memory
        // until the first change saves them.
        QVERIFY(!QFile::exists(f.dayFilePath()));
        QCOMPARE(store.items().size(), 4);
        QCOMPARE(store.items()[3].notes.size(), 1);

        TodoList items = store.items();
        items[0].done = true;
        store.setItems(items);

        const auto file = f.readDayFile();
        QVERIFY(file);
        QCOMPARE(file->version, 1);
        QCOMPARE(file->date, QStringLiteral("2026-06-15"));
        QCOMPARE(file->items, items);
        QCOMPARE(file->archive, Archive{});
        QCOMPARE(file->tomorrow, TodoList{});
        QCOMPARE(file->scheduled, ScheduledList{});
    }

    void shouldKeepTheUserDataPrivate() {
        StoreFixture f;
        Store& store = f.start();
        store.setTomorrow({task(QStringLiteral("Buy milk"))});
        QCOMPARE(modeOf(f.dataFolder()), mode_t(0700));
        QCOMPARE(modeOf(f.dayFilePath()), mode_t(0600));

        // A full day of milliseconds is 86,400,000, which moves the clock from the 15th to the
        // 16th. The backup is still named after the 15th, the date inside the file.
        f.time.advance(24 * 3600 * 1000); // a new day: the next start backs up the file
        f.start();
        const QString backup = f.dataFolder() + QStringLiteral("/Backups/today-2026-06-15.json");
        QVERIFY(QFile::exists(backup));
        QCOMPARE(modeOf(backup), mode_t(0600));
    }

    void shouldLoadAnOlderDocumentAndWriteItBackWhole() {
        StoreFixture f;
        // This document has no version and none of the three optional lists. Its "pinned" flag is
        // read as repeats and not as pinnedTop, and its single "note" becomes a one-element notes
        // list.
        f.writeDayFile(QByteArrayLiteral(
            R"({"date":"2026-06-15","items":[{"id":"6f1c2a9e-55b0-4c1d-9a7e-0d3b8c2f4a11",)"
            R"("text":"Water plants","pinned":true,"note":"the fern"}]})"));
        Store& store = f.start();
        QCOMPARE(store.items().size(), 1);
        QVERIFY(store.items()[0].repeats);
        QVERIFY(!store.items()[0].pinnedTop);
        QCOMPARE(store.items()[0].notes, QStringList{QStringLiteral("the fern")});

        // Setting an already empty list still counts as a change and forces the save whose bytes
        // are checked below.
        store.setTomorrow({});
        QFile file(f.dayFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains(R"("archive":[])"));
        QVERIFY(bytes.contains(R"("tomorrow":[])"));
        QVERIFY(bytes.contains(R"("scheduled":[])"));
        // The ID was read in lower case and is written in upper case.
        QVERIFY(bytes.contains("6F1C2A9E-55B0-4C1D-9A7E-0D3B8C2F4A11"));
        QVERIFY(!bytes.contains(R"("pinned")"));
        QVERIFY(!bytes.contains(R"("note")"));
    }

    void shouldKeepAnUndecodableFileBeforeReplacingIt_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The first and third rows are valid JSON with one bad value, and the second is cut off in
        // the middle. In each case the whole file counts as unreadable; no task is salvaged from
        // it.
        QTest::newRow("malformed id") << QByteArrayLiteral(
            R"({"date":"2026-06-15","items":[{"id":"not-a-uuid","text":"Pay rent"}]})");
        QTest::newRow("truncated") << QByteArrayLiteral(R"({"date":"2026-06-15","items":[{"id")");
        QTest::newRow("unknown schedule") << QByteArrayLiteral(
            R"({"date":"2026-06-15","items":[{"id":"6F1C2A9E-55B0-4C1D-9A7E-0D3B8C2F4A11",)"
            R"("text":"Gym","schedule":"sometimes"}]})");
    }
    void shouldKeepAnUndecodableFileBeforeReplacingIt() {
        QFETCH(QByteArray, bytes);
        StoreFixture f;
        f.writeDayFile(bytes);
        Store& store = f.start();
        QCOMPARE(store.items().size(), 4); // the starter tasks
        QFile original(f.dayFilePath());
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), bytes); // untouched until the first save
        original.close();

        store.setItems({task(QStringLiteral("Fresh start"))});

        // The part of the name after the prefix varies, so the copy is found by its prefix and
        // must be the only match.
        const QStringList kept =
            entries(f.dataFolder()).filter(QStringLiteral("today.unreadable-"));
        QCOMPARE(kept.size(), 1);
        QVERIFY(kept[0].endsWith(QStringLiteral(".json")));
        QFile copy(f.dataFolder() + u'/' + kept[0]);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
        QCOMPARE(f.readDayFile()->items.size(), 1);

        // Later saves replace the new file only.
        store.setItems({});
        QCOMPARE(entries(f.dataFolder()).filter(QStringLiteral("today.unreadable-")).size(), 1);
    }

    void shouldMoveTheFormerFolderOnce() {
        StoreFixture f;
        const QString former = f.root.path() + QStringLiteral("/Plume");
        QVERIFY(QDir().mkpath(former));
        // Written by hand, because writeDayFile() would create the current data folder, and the
        // move takes place only when that folder does not exist yet.
        QFile file(former + QStringLiteral("/today.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encodeDayFile(
            dayFile(QStringLiteral("2026-06-15"), {task(QStringLiteral("From Plume"))})));
        // Closing flushes the buffered bytes, so that start() finds a complete file to move.
        file.close();

        Store& store = f.start();
        QCOMPARE(store.items().size(), 1);
        QCOMPARE(store.items()[0].text, QStringLiteral("From Plume"));
        QVERIFY(!QFileInfo::exists(former));
    }

    void shouldLeaveTheFormerFolderWhenBothExist() {
        StoreFixture f;
        const QString former = f.root.path() + QStringLiteral("/Plume");
        QVERIFY(QDir().mkpath(former));
        f.writeDayFile(dayFile(QStringLiteral("2026-06-15"), {task(QStringLiteral("Current"))}));
        Store& store = f.start();
        // With a current folder present, its file wins and the former folder is neither merged nor
        // deleted.
        QCOMPARE(store.items()[0].text, QStringLiteral("Current"));
        QVERIFY(QFileInfo(former).isDir());
    }

    void shouldBackUpOncePerDayAndNeverReplaceIt() {
        StoreFixture f;
        f.writeDayFile(dayFile(QStringLiteral("2026-06-15"), {task(QStringLiteral("First"))}));
        Store& store = f.start();
        const QString backup = f.dataFolder() + QStringLiteral("/Backups/today-2026-06-15.json");
        QCOMPARE(decodeDayFile([&] {
                     QFile b(backup);
                     b.open(QIODevice::ReadOnly);
                     return b.readAll();
                 }())
                     ->items[0]
                     .text,
                 QStringLiteral("First"));

        store.setItems({task(QStringLiteral("Second"))});
        // The second start on the same day finds the backup already there. It must keep "First",
        // the state at the first start, even though the day file now holds "Second".
        f.start();
        QCOMPARE(entries(f.dataFolder() + QStringLiteral("/Backups")).size(), 1);
        QFile b(backup);
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(decodeDayFile(b.readAll())->items[0].text, QStringLiteral("First"));
    }

    void shouldKeepTheSevenNewestBackups() {
        StoreFixture f;
        const QString backups = f.dataFolder() + QStringLiteral("/Backups");
        QVERIFY(QDir().mkpath(backups));
        const QStringList old = {QStringLiteral("today-2026-06-01.json"),
                                 QStringLiteral("today-2026-06-02.json"),
                                 QStringLiteral("today-2026-06-03.json"),
                                 QStringLiteral("today-2026-06-04.json"),
                                 QStringLiteral("today-2026-06-05.json"),
                                 QStringLiteral("today-2026-06-06.json"),
                                 QStringLiteral("today-2026-06-07.json"),
                                 QStringLiteral("today-2026-06-08.json"),
                                 QStringLiteral("notes.txt")};
        for (const QString& name : old) {
            QFile file(backups + u'/' + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        f.writeDayFile(dayFile(QStringLiteral("2026-06-15"), {}));
        f.start();

        const QStringList left = entries(backups);
        // Eight old backups plus the one made at start are nine, so the two oldest, the 1st and
        // the 2nd, go. notes.txt neither counts towards the seven nor gets deleted.
        QCOMPARE(left.filter(QStringLiteral("today-")).size(), 7);
        QVERIFY(left.contains(QStringLiteral("notes.txt")));
        QVERIFY(left.contains(QStringLiteral("today-2026-06-15.json")));
        QVERIFY(!left.contains(QStringLiteral("today-2026-06-01.json")));
        QVERIFY(!left.contains(QStringLiteral("today-2026-06-02.json")));
        QVERIFY(left.contains(QStringLiteral("today-2026-06-03.json")));
    }

    void shouldRemoveTemporaryFilesOfAKilledSave() {
        StoreFixture f;
        f.writeDayFile(dayFile(QStringLiteral("2026-06-15"), {task(QStringLiteral("Kept"))}));
        // The hidden name imitates the temporary file of a save that was killed halfway, with JSON
        // that stops after the first key.
        QFile stray(f.dataFolder() + QStringLiteral("/.today.json.tmp-Ab12Cd"));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.write("{\"date\":");
        stray.close();

        Store& store = f.start();
        QCOMPARE(store.items()[0].text, QStringLiteral("Kept"));
        QVERIFY(!stray.exists());
    }

    void shouldStayAuthoritativeWhenTheDiskRefusesWrites() {
        StoreFixture f;
        f.writeDayFile(dayFile(QStringLiteral("2026-06-15"), {task(QStringLiteral("On disk"))}));
        auto disk = std::make_shared<FailingDisk>();
        f.disk = disk;
        Store& store = f.start();

        // The change takes effect in memory and gets its undo step although the save fails. The
        // failure is only recorded, and retryFailedSave() returns false for as long as the disk
        // refuses.
        store.setItems({task(QStringLiteral("Only in memory"))});
        QVERIFY(store.lastSaveFailed());
        QCOMPARE(store.items()[0].text, QStringLiteral("Only in memory"));
        QCOMPARE(f.readDayFile()->items[0].text, QStringLiteral("On disk")); // old file intact
        QCOMPARE(store.undoCount(), 1);
        QVERIFY(!store.retryFailedSave());

        disk->failing = false; // space came back
        QVERIFY(store.retryFailedSave());
        QVERIFY(!store.lastSaveFailed());
        QCOMPARE(f.readDayFile()->items[0].text, QStringLiteral("Only in memory"));
        // Neither the refused attempts nor the successful retry may leave a temporary file behind.
        QVERIFY(entries(f.dataFolder()).filter(QStringLiteral(".tmp-")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(StorageTest)
#include "tst_storage.moc"
