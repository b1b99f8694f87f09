// What may stand where the day file or the notification centre's file belongs: a device, a
// FIFO, a socket, a folder, a link loop, a file far too big. None is ever read or opened
// for long: the start comes up with nothing from it, and the first write moves the entry aside
// as it is (the device behind a link stays where it is) and writes a regular file in its place.
#include "day_state.h"
#include "platform/desktop_notification_center.h"
#include "platform/regular_file.h"
#include "support/other_user.h"
#include "support/store_fixture.h"

#include <QDir>
#include <QTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// Puts an entry of the given kind at path; false when it could not be made.
bool makeEntry(const QString& kind, const QString& path) {
    const QByteArray name = encoded(path);
    if (kind == u"link to /dev/zero")
        return ::symlink("/dev/zero", name.constData()) == 0;
    if (kind == u"device")
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 5)) == 0; // /dev/zero's
    if (kind == u"FIFO")
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == u"folder")
        return QDir().mkpath(path + u"/inside"_s);
    if (kind == u"link loop")
        return ::symlink(name.constData(), name.constData()) == 0;
    if (kind == u"over the cap") {
        // Sparse: it takes no room on the disk.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const bool made = fd >= 0 && ::ftruncate(fd, fileReadCap + 1) == 0;
        return ::close(fd) == 0 && made;
    }
    if (kind == u"socket") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (name.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool made =
            ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        return ::close(fd) == 0 && made;
    }
    return false;
}

// The kind of the entry at path, as lstat sees it, and its size.
struct Entry {
    mode_t type = 0;
    off_t size = -1;
};

Entry entryAt(const QString& path) {
    struct stat status {};
    if (::lstat(encoded(path).constData(), &status) != 0)
        return {};
    return {mode_t(status.st_mode & S_IFMT), status.st_size};
}

void addKinds() {
    QTest::addColumn<QString>("kind");
    for (const char* kind :
         {"link to /dev/zero", "device", "FIFO", "socket", "folder", "link loop", "over the cap"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// The one entry moved aside with the given prefix, and that it is the entry that was there.
void verifyMovedAside(const QString& folder, const QString& prefix, const Entry& before) {
    const QStringList aside =
        QDir(folder).entryList({prefix + u"*.json"_s}, QDir::AllEntries | QDir::System);
    QCOMPARE(aside.size(), 1);
    const Entry moved = entryAt(folder + u'/' + aside.first());
    QCOMPARE(moved.type, before.type);
    QCOMPARE(moved.size, before.size);
}

bool cannotMake(const QString& kind) {
    return kind == u"device" && !canActAsOtherUser();
}

} // namespace

class SpecialFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldStartFromTheStarterTasksAndMoveTheDayFilesEntryAside_data() { addKinds(); }
    void shouldStartFromTheStarterTasksAndMoveTheDayFilesEntryAside() {
        QFETCH(QString, kind);
        if (cannotMake(kind))
            QSKIP("making a device node needs root");
        StoreFixture f;
        QVERIFY(DiskIo().makeDirectory(f.dataFolder()));
        QVERIFY(makeEntry(kind, f.dayFilePath()));
        const Entry before = entryAt(f.dayFilePath());

        Store& store = f.start();
        QCOMPARE(store.items().size(), 4);
        QCOMPARE(store.items().first().text, Store::starterTasks().first().text);
        // Nothing was copied from it into the day's backup.
        QVERIFY(!QFileInfo::exists(f.dataFolder() + u"/Backups/today-2026-06-15.json"_s));
        QCOMPARE(entryAt(f.dayFilePath()).type, before.type); // untouched until the first change

        store.addLines(u"A fresh start"_s, false);
        QVERIFY(!store.lastSaveFailed());
        QCOMPARE(entryAt(f.dayFilePath()).type, mode_t(S_IFREG));
        QCOMPARE(bytesOf(f.dayFilePath()), encodedState(store));
        verifyMovedAside(f.dataFolder(), u"today.unreadable-"_s, before);
    }

    void shouldComeUpAndMoveTheNotificationFilesEntryAside_data() {
        addKinds();
        QTest::newRow("link to a file") << u"link to a file"_s;
    }
    void shouldComeUpAndMoveTheNotificationFilesEntryAside() {
        QFETCH(QString, kind);
        if (cannotMake(kind))
            QSKIP("making a device node needs root");
        StoreFixture f;
        DayFile file;
        file.date = u"2026-06-15"_s;
        const ScheduledItem dentist{TaskId::createUuid(), u"2026-06-20"_s, task(u"Dentist"_s)};
        file.scheduled = ScheduledList{dentist};
        f.writeDayFile(file);
        const QString path = f.dataFolder() + u"/notifications.json"_s;
        const QString target = f.root.filePath(u"elsewhere.json"_s);
        if (kind == u"link to a file") {
            QFile other(target);
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write(R"({"version":1,"pending":[]})");
            other.close();
            QVERIFY(QFile::link(target, path));
        } else {
            QVERIFY(makeEntry(kind, path));
        }
        const Entry before = entryAt(path);

        DesktopNotificationCenter centre(f.dataFolder(), &f.time, &f.time,
                                         QDBusConnection(u"wendle-no-bus"_s));
        QVERIFY(centre.pendingRequests().isEmpty());
        StoreServices services = f.services();
        services.notifications = &centre;
        Store store(services);
        store.resyncArrivalNotifications(); // as at launch

        QCOMPARE(centre.pendingRequests().size(), 1);
        QCOMPARE(entryAt(path).type, mode_t(S_IFREG));
        const DesktopNotificationCenter again(f.dataFolder(), &f.time, &f.time,
                                              QDBusConnection(u"wendle-no-bus"_s));
        QCOMPARE(again.pendingRequests(), centre.pendingRequests());
        verifyMovedAside(f.dataFolder(), u"notifications.unreadable-"_s, before);
        if (kind == u"link to a file")
            QCOMPARE(bytesOf(target), QByteArray(R"({"version":1,"pending":[]})"));
    }
};

QTEST_GUILESS_MAIN(SpecialFilesTest)
#include "tst_special_files.moc"
