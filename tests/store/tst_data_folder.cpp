// The data folder as users set it up: a day file linked into a synced folder, a linked data
// folder, and folders that others could write to.
#include "support/other_user.h"
#include "support/store_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

mode_t modeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777
                                                                     : mode_t(-1);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes, mode_t mode = 0600) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

QString linkText(const QString& path) {
    char text[4096];
    const ssize_t size = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return size < 0 ? QString() : QFile::decodeName(QByteArray(text, size));
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

DayFile dayWith(const QString& text) {
    DayFile file;
    file.version = 1;
    file.date = u"2026-06-15"_s;
    file.items = {task(text)};
    return file;
}

// A synced folder beside the data root, and the data folder inside it.
struct Synced {
    StoreFixture f;
    QString folder = f.root.filePath(u"Sync"_s);
    QString file = folder + u"/today.json"_s;

    Synced() {
        QDir().mkpath(folder);
        DiskIo().makeDirectory(f.dataFolder());
    }
};

} // namespace

class DataFolderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A sync tool keeps the file the link leads to: the link stays a link, the file is
    // replaced beside itself with its own mode, and nothing of Wendle's is left there.
    void shouldWriteThroughALinkedDayFile_data() {
        QTest::addColumn<QString>("link");
        QTest::newRow("absolute") << u"absolute"_s;
        QTest::newRow("relative") << u"../Sync/today.json"_s;
        QTest::newRow("through a second link") << u"chain"_s;
    }
    void shouldWriteThroughALinkedDayFile() {
        QFETCH(QString, link);
        Synced s;
        writeFile(s.file, encodeDayFile(dayWith(u"Synced task"_s)), 0644);
        QString target = link == u"absolute" ? s.file : link;
        if (link == u"chain") {
            QVERIFY(QFile::link(s.file, s.folder + u"/current.json"_s));
            target = s.folder + u"/current.json"_s;
        }
        QVERIFY(QFile::link(target, s.f.dayFilePath()));
        // What a save killed half-way would have left beside the file.
        writeFile(s.folder + u"/.today.json.tmp-Ab12Cd"_s, "{\"date\":");

        Store& store = s.f.start();
        QCOMPARE(store.items().first().text, u"Synced task"_s);
        QVERIFY(!QFileInfo::exists(s.folder + u"/.today.json.tmp-Ab12Cd"_s));
        store.addLines(u"Added here"_s, false);
        QVERIFY(!store.lastSaveFailed());

        QCOMPARE(linkText(s.f.dayFilePath()), target);
        const auto written = decodeDayFile(bytesOf(s.file));
        QVERIFY(written);
        QCOMPARE(written->items.size(), 2);
        QCOMPARE(modeOf(s.file), mode_t(0644));
        const QStringList expected = link == u"chain"
                                         ? QStringList{u"current.json"_s, u"today.json"_s}
                                         : QStringList{u"today.json"_s};
        QCOMPARE(entries(s.folder), expected);
        QCOMPARE(decodeDayFile(bytesOf(s.f.dataFolder() + u"/Backups/today-2026-06-15.json"_s))
                     ->items.first()
                     .text,
                 u"Synced task"_s);
    }

    // The synced copy not there yet, as on a new machine: the save makes it.
    void shouldCreateTheFileOfALinkThatLeadsNowhere() {
        Synced s;
        QVERIFY(QFile::link(s.file, s.f.dayFilePath()));
        Store& store = s.f.start();
        QCOMPARE(store.items().size(), 4);
        store.addLines(u"First"_s, false);
        QVERIFY(!store.lastSaveFailed());
        QCOMPARE(linkText(s.f.dayFilePath()), s.file);
        QCOMPARE(decodeDayFile(bytesOf(s.file))->items.size(), 5);
        QCOMPARE(modeOf(s.file), mode_t(0600));
        QVERIFY(entries(s.f.dataFolder()).filter(u"unreadable"_s).isEmpty());
    }

    // The copy that does not decode is kept where it was, under the usual name.
    void shouldKeepAnUndecodableLinkedFileBesideItself() {
        Synced s;
        writeFile(s.file, "{\"date\":\"2026-06-15\",\"items\":[{\"id\"");
        QVERIFY(QFile::link(s.file, s.f.dayFilePath()));
        Store& store = s.f.start();
        QCOMPARE(store.items().size(), 4);
        store.addLines(u"Fresh start"_s, false);
        QVERIFY(!store.lastSaveFailed());
        QCOMPARE(linkText(s.f.dayFilePath()), s.file);
        const QStringList kept = entries(s.folder).filter(u"today.unreadable-"_s);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(bytesOf(s.folder + u'/' + kept.first()),
                 QByteArray("{\"date\":\"2026-06-15\",\"items\":[{\"id\""));
        QCOMPARE(decodeDayFile(bytesOf(s.file))->items.size(), 5);
    }

    void shouldWorkInALinkedDataFolder() {
        StoreFixture f;
        const QString real = f.root.filePath(u"Sync/Wendle"_s);
        QVERIFY(QDir().mkpath(real));
        QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0700), 0);
        writeFile(real + u"/today.json"_s, encodeDayFile(dayWith(u"Kept in sync"_s)));
        QVERIFY(QFile::link(real, f.dataFolder()));

        Store& store = f.start();
        QCOMPARE(store.items().first().text, u"Kept in sync"_s);
        store.addLines(u"Added"_s, false);
        QVERIFY(!store.lastSaveFailed());
        QVERIFY(QFileInfo(f.dataFolder()).isSymLink());
        QCOMPARE(decodeDayFile(bytesOf(real + u"/today.json"_s))->items.size(), 2);
        QVERIFY(QFileInfo::exists(real + u"/Backups/today-2026-06-15.json"_s));
    }

    // Others who can write to the folders can replace the day file and the backups.
    void shouldMakeTheUsersOwnFoldersPrivate_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("mode");
        QTest::newRow("data folder, writable by all") << u""_s << 0777;
        QTest::newRow("data folder, readable by all") << u""_s << 0755;
        QTest::newRow("backups, writable by the group") << u"/Backups"_s << 0770;
    }
    void shouldMakeTheUsersOwnFoldersPrivate() {
        QFETCH(QString, folder);
        QFETCH(int, mode);
        StoreFixture f;
        const QString path = f.dataFolder() + folder;
        QVERIFY(DiskIo().makeDirectory(f.dataFolder() + u"/Backups"_s));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(path + u" was open to other users; Wendle made it private "
                                               u"(mode 0700)."_s));
        f.start();
        QCOMPARE(modeOf(f.dataFolder()), mode_t(0700));
        QCOMPARE(modeOf(f.dataFolder() + u"/Backups"_s), mode_t(0700));
    }

    void shouldLeaveAnotherUsersFolderAndSaySo() {
        if (!canActAsOtherUser())
            QSKIP(needsRoot);
        StoreFixture f;
        QVERIFY(DiskIo().makeDirectory(f.dataFolder()));
        const QByteArray name = QFile::encodeName(f.dataFolder());
        QCOMPARE(::chmod(name.constData(), 0777), 0);
        QCOMPARE(::chown(name.constData(), otherUid, otherGid), 0);
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(f.dataFolder() + u" belongs to another user; Wendle "
                                                         u"leaves its permissions as they are."_s));
        Store& store = f.start();
        QCOMPARE(modeOf(f.dataFolder()), mode_t(0777));
        store.addLines(u"Still saved"_s, false);
        QVERIFY(!store.lastSaveFailed());
    }
};

QTEST_GUILESS_MAIN(DataFolderTest)
#include "tst_data_folder.moc"
