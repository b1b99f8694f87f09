// Saves that fail on a real file system: a write cut short by the file size limit (any user),
// and, where this process may mount a tmpfs of its own (root), a full disk and a read-only
// data folder; each with the writes in the caller's flow and on the store's writer thread. The
// state in memory stays authoritative, the next change tries again, the quit path saves once there
// is room, and the old day file is never truncated or replaced by part of the new one. The window
// says so while it lasts.
#include "app/app_delegate.h"
#include "app/main_window.h"
#include "day_state.h"
#include "platform/termination_signals.h"
#include "state/notice_board.h"
#include "state/selection_model.h"
#include "state/uistate.h"
#include "support/held_disk.h"
#include "support/real_desktop.h"
#include "support/store_fixture.h"
#include "views/common/text_block.h"
#include "views/today/content_view.h"
#include "views/today/notice_bar.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <latch>
#include <memory>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// A day file of some size: a year of archive.
DayFile yearOfArchive() {
    DayFile file;
    file.version = 1;
    file.date = u"2026-06-15"_s;
    file.items = {task(u"Call the bank"_s), task(u"Water the plants"_s)};
    Archive archive;
    QDate day(2026, 6, 14);
    for (int i = 0; i < 365; ++i, day = day.addDays(-1)) {
        QList<ArchivedItem> entries;
        for (int n = 0; n < 6; ++n)
            entries.append({TaskId::createUuid(),
                            u"Task %1 of %2"_s.arg(n).arg(day.toString()),
                            n % 3 != 0,
                            {}});
        archive.append({day.toString(u"yyyy-MM-dd"_s), entries});
    }
    file.archive = archive;
    file.tomorrow = TodoList{};
    file.scheduled = ScheduledList{};
    return file;
}

QStringList temporaryFiles(const QString& folder) {
    return QDir(folder).entryList({u".today.json.tmp-*"_s}, QDir::Files | QDir::Hidden);
}

bool holds(const Store& store, const QString& text) {
    return std::any_of(store.items().cbegin(), store.items().cend(),
                       [&](const TodoItem& item) { return item.text == text; });
}

// The file size limit of this process: writes past it fail with EFBIG, as on a full disk.
class FileSizeLimit {
public:
    FileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &m_original);
        std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() { lift(); }
    bool cut(rlim_t bytes) {
        rlimit limit = m_original;
        limit.rlim_cur = bytes;
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    bool lift() { return ::setrlimit(RLIMIT_FSIZE, &m_original) == 0; }

private:
    rlimit m_original{};
};

// A small tmpfs, mounted in a mount namespace of this process only, so nothing outside sees it
// and nothing is left mounted if the test dies.
class SmallDisk {
public:
    static QString problem() {
        static const QString reason = [] {
            if (::geteuid() != 0)
                return u"mounting a tmpfs needs root; this run is not root"_s;
            if (::unshare(CLONE_NEWNS) != 0)
                return u"no mount namespace of its own: %1"_s.arg(
                    QString::fromLocal8Bit(std::strerror(errno)));
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return u"mounts are not private: %1"_s.arg(
                    QString::fromLocal8Bit(std::strerror(errno)));
            return QString();
        }();
        return reason;
    }

    explicit SmallDisk(const QString& path, int kilobytes)
        : m_path(path)
        , m_options("size=" + QByteArray::number(kilobytes) + "k,mode=0700") {
        m_mounted = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0,
                            m_options.constData()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

    // Fills the disk, then gives back free bytes: a write larger than that stops part-way.
    bool fill(qint64 free) {
        const QByteArray filler = QFile::encodeName(m_path + u"/filler"_s);
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(64 * 1024, 'x');
        off_t size = 0;
        while (true) {
            const ssize_t n = ::write(fd, block.constData(), size_t(block.size()));
            if (n <= 0)
                break;
            size += n;
        }
        const bool full = errno == ENOSPC;
        const bool trimmed = ::ftruncate(fd, std::max<off_t>(0, size - free)) == 0;
        ::close(fd);
        return full && trimmed;
    }
    bool empty() { return QFile::remove(m_path + u"/filler"_s); }

    bool setReadOnly(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount(nullptr, QFile::encodeName(m_path).constData(), nullptr, flags,
                       m_options.constData()) == 0;
    }

private:
    QString m_path;
    QByteArray m_options;
    bool m_mounted = false;
};

// Changes while the disk refuses writes (with the errno it gives), and after it takes them
// again.
void runFullDiskCycle(StoreFixture& f, Store& store, const std::function<bool()>& refuse,
                      const std::function<bool()>& allow, int error) {
    const QByteArray old = bytesOf(f.dayFilePath());
    QVERIFY(decodeDayFile(old));
    const int steps = store.undoCount();

    QVERIFY(refuse());
    store.addLines(u"Written while the disk is full"_s, false);
    QVERIFY(store.flush());
    QVERIFY(store.lastSaveFailed());
    QCOMPARE(store.lastSaveError(), error); // the first failure, not that of the clean-up
    QVERIFY(holds(store, u"Written while the disk is full"_s)); // memory is authoritative
    QCOMPARE(store.undoCount(), steps + 1);
    QCOMPARE(bytesOf(f.dayFilePath()), old); // not truncated, not replaced
    QCOMPARE(temporaryFiles(f.dataFolder()), QStringList());
    f.time.advance(1000);
    store.addLines(u"A second one"_s, false);
    QVERIFY(store.flush());
    QVERIFY(store.lastSaveFailed());
    QCOMPARE(bytesOf(f.dayFilePath()), old);

    // The next change retries, with everything since the last good save.
    QVERIFY(allow());
    f.time.advance(1000);
    store.addLines(u"Written once there is room"_s, false);
    QVERIFY(store.flush());
    QVERIFY(!store.lastSaveFailed());
    QCOMPARE(store.lastSaveError(), 0);
    QCOMPARE(bytesOf(f.dayFilePath()), encodedState(store));
    const QByteArray saved = bytesOf(f.dayFilePath());

    // The quit path's retry, once there is room again.
    QVERIFY(refuse());
    f.time.advance(1000);
    store.setDone({store.items().first().id}, true);
    QVERIFY(store.flush());
    QVERIFY(store.lastSaveFailed());
    QVERIFY(!store.retryFailedSave());
    QCOMPARE(bytesOf(f.dayFilePath()), saved);
    QVERIFY(allow());
    QVERIFY(store.retryFailedSave());
    QCOMPARE(bytesOf(f.dayFilePath()), encodedState(store));
    QCOMPARE(temporaryFiles(f.dataFolder()), QStringList());
}

// The application over a data folder of the test's, on a manual clock; with the today window
// as its content when asked.
struct Launch {
    QTemporaryDir home;
    QSettings prefs{home.filePath(u"Wendle.conf"_s), QSettings::IniFormat};
    ManualTime time{QDateTime(QDate(2026, 6, 15), QTime(10, 0))};
    DesktopServices desktop;
    std::unique_ptr<AppDelegate> delegate;

    AppDelegate& start(const QString& dataRoot, bool todayWindow, bool background,
                       std::shared_ptr<DiskIo> disk = nullptr) {
        AppServices services;
        services.prefs = &prefs;
        services.dataRoot = dataRoot;
        services.clock = &time;
        services.scheduler = &time;
        services.disk = std::move(disk);
        services.writeInBackground = background;
        provideRealDesktop(services, desktop);
        delegate = std::make_unique<AppDelegate>(services);
        if (todayWindow) {
            delegate->setContentFactory([this](AppDelegate& d) {
                ViewContext context{&d.store(), &d.ui(), &d.sel(),
                                    &time,      &prefs,  [] { return true; }};
                context.notices = &d.notices();
                return new ContentView(context);
            });
        }
        delegate->applicationDidFinishLaunching();
        return *delegate;
    }
};

void addWriteModes() {
    QTest::addColumn<bool>("background");
    QTest::newRow("in the caller's flow") << false;
    QTest::newRow("on the writer thread") << true;
}

} // namespace

#define SKIP_WITHOUT_TMPFS()                                                                       \
    do {                                                                                           \
        if (!SmallDisk::problem().isEmpty())                                                       \
            QSKIP(qPrintable(u"no tmpfs of its own: "_s + SmallDisk::problem()));                  \
    } while (false)

class FailingDiskTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldKeepTheOldFileWhenAWriteIsCutShort_data() { addWriteModes(); }
    void shouldKeepTheOldFileWhenAWriteIsCutShort() {
        QFETCH(bool, background);
        StoreFixture f;
        f.background = background;
        f.writeDayFile(yearOfArchive());
        Store& store = f.start();
        const qint64 size = bytesOf(f.dayFilePath()).size();
        FileSizeLimit limit;
        runFullDiskCycle(
            f, store, [&] { return limit.cut(rlim_t(size / 2)); }, [&] { return limit.lift(); },
            EFBIG);
    }

    void shouldKeepTheOldFileOnAFullDisk_data() { addWriteModes(); }
    void shouldKeepTheOldFileOnAFullDisk() {
        QFETCH(bool, background);
        SKIP_WITHOUT_TMPFS();
        StoreFixture f;
        f.background = background;
        SmallDisk disk(f.root.path(), 2048);
        QVERIFY(disk.mounted());
        f.writeDayFile(yearOfArchive());
        Store& store = f.start();
        QVERIFY(store.flush()); // the start's backup, before the disk fills
        const qint64 size = bytesOf(f.dayFilePath()).size();
        // Half the file fits: the temporary file is cut off part-way.
        runFullDiskCycle(
            f, store, [&] { return disk.fill(size / 2); }, [&] { return disk.empty(); }, ENOSPC);
    }

    void shouldKeepTheOldFileInAReadOnlyFolder_data() { addWriteModes(); }
    void shouldKeepTheOldFileInAReadOnlyFolder() {
        QFETCH(bool, background);
        SKIP_WITHOUT_TMPFS();
        StoreFixture f;
        f.background = background;
        SmallDisk disk(f.root.path(), 2048);
        QVERIFY(disk.mounted());
        f.writeDayFile(yearOfArchive());
        Store& store = f.start();
        QVERIFY(store.flush()); // the start's backup, before the disk fills
        runFullDiskCycle(
            f, store, [&] { return disk.setReadOnly(true); },
            [&] { return disk.setReadOnly(false); }, EROFS);
    }

    // The undecodable file is moved aside before the first save; in a read-only folder that
    // cannot happen, and the file must stay exactly as it was until it can.
    void shouldKeepAnUndecodableFileUntilItCanBeMovedAside() {
        SKIP_WITHOUT_TMPFS();
        StoreFixture f;
        SmallDisk disk(f.root.path(), 2048);
        QVERIFY(disk.mounted());
        const QByteArray broken = R"({"date":"2026-06-15","items":[{"id":"not-a-uuid"}]})";
        f.writeDayFile(broken);
        Store& store = f.start();
        QCOMPARE(store.items().size(), 4); // the starter tasks

        QVERIFY(disk.setReadOnly(true));
        store.addLines(u"While read-only"_s, false);
        QVERIFY(store.lastSaveFailed());
        QCOMPARE(bytesOf(f.dayFilePath()), broken);
        const QStringList unreadable{u"today.unreadable-*.json"_s};
        QVERIFY(QDir(f.dataFolder()).entryList(unreadable).isEmpty());

        QVERIFY(disk.setReadOnly(false));
        f.time.advance(1000);
        store.addLines(u"Writable again"_s, false);
        QVERIFY(!store.lastSaveFailed());
        const QStringList kept = QDir(f.dataFolder()).entryList(unreadable);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(bytesOf(f.dataFolder() + u'/' + kept.first()), broken);
        QCOMPARE(bytesOf(f.dayFilePath()), encodedState(store));
    }

    // The window tells while saves fail, and stops once one succeeds.
    void shouldShowTheNoticeUntilSavingWorksAgain_data() {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("background");
        for (const bool background : {false, true}) {
            const char* mode = background ? ", writer thread" : "";
            QTest::addRow("full disk%s", mode) << true << u"the disk is full"_s << background;
            QTest::addRow("file size limit%s", mode)
                << false << u"the system reported an error"_s << background;
        }
    }
    void shouldShowTheNoticeUntilSavingWorksAgain() {
        QFETCH(bool, fullDisk);
        QFETCH(QString, reason);
        QFETCH(bool, background);
        if (fullDisk)
            SKIP_WITHOUT_TMPFS();
        QTemporaryDir data;
        std::optional<SmallDisk> disk;
        if (fullDisk) {
            disk.emplace(data.path(), 2048);
            QVERIFY(disk->mounted());
        }
        FileSizeLimit limit;
        Launch launch;
        AppDelegate& delegate = launch.start(data.path(), true, background);
        ManualTime& time = launch.time;
        Store& store = delegate.store();
        const auto notice = [&]() -> QString {
            store.flush();
            QCoreApplication::processEvents();
            auto* bar = delegate.window()->findChild<NoticeBar*>(u"notice:saving"_s);
            return bar && bar->isVisible() ? bar->textBlock()->text() : QString();
        };
        store.addLines(u"Saved before the disk filled"_s, false);
        QCOMPARE(notice(), QString());

        // WHEN the disk refuses the next changes
        QVERIFY(fullDisk ? disk->fill(0) : limit.cut(64));
        time.advance(1000);
        store.addLines(u"Only in memory for now"_s, false);
        // THEN the notice says so, and stays through the next change
        const QString expected =
            u"Not saved: %1. Wendle keeps your changes and tries again."_s.arg(reason);
        QCOMPARE(notice(), expected);
        time.advance(1000);
        store.addLines(u"Still only in memory"_s, false);
        QCOMPARE(notice(), expected);
        QVERIFY(store.lastSaveFailed());

        // WHEN space returns, the next change saves it all and the notice goes
        QVERIFY(fullDisk ? disk->empty() : limit.lift());
        time.advance(1000);
        store.addLines(u"Room again"_s, false);
        QCOMPARE(notice(), QString());
        QVERIFY(!delegate.notices().find(Notice::Topic::saving));
        const std::optional<DayFile> file = decodeDayFile(bytesOf(store.fileURL()));
        QVERIFY(file);
        QVERIFY(holds(store, u"Only in memory for now"_s));
        QCOMPARE(file->items, store.items());
    }

    // The session ends (SIGTERM) after a change that did not reach a full disk; by then there
    // is room again, and the quit path writes it.
    void shouldSaveOnTheWayOutOnceThereIsRoom_data() { addWriteModes(); }
    void shouldSaveOnTheWayOutOnceThereIsRoom() {
        QFETCH(bool, background);
        SKIP_WITHOUT_TMPFS();
        QTemporaryDir data;
        SmallDisk disk(data.path(), 2048);
        QVERIFY(disk.mounted());
        Launch launch;
        AppDelegate& delegate = launch.start(data.path(), false, background);
        ManualTime& time = launch.time;
        Store& store = delegate.store();
        store.addLines(u"Saved before the disk filled"_s, false);
        QVERIFY(store.flush());
        QVERIFY(!store.lastSaveFailed());

        QVERIFY(disk.fill(0));
        time.advance(1000);
        store.addLines(u"Only in memory for now"_s, false);
        QVERIFY(store.flush());
        QVERIFY(store.lastSaveFailed());
        QVERIFY(disk.empty());

        auto* termination = delegate.findChild<TerminationSignals*>();
        QVERIFY(termination);
        QSignalSpy received(termination, &TerminationSignals::received);
        QCOMPARE(::raise(SIGTERM), 0);
        QVERIFY(received.wait(10000));
        QVERIFY(!store.lastSaveFailed());
        const std::optional<DayFile> file = decodeDayFile(bytesOf(store.fileURL()));
        QVERIFY(file);
        QCOMPARE(file->items, store.items());
        QVERIFY(holds(store, u"Only in memory for now"_s));
    }

    // The user quits while the writer stands inside a write, with a later change waiting
    // behind it: the way out (the quit command's, which SIGTERM takes too) waits for both.
    void shouldFinishTheWritesUnderWayBeforeQuitting() {
        QTemporaryDir data;
        // Of some size, so that the writes outlast the quit path if it did not wait.
        QVERIFY(QDir().mkpath(data.filePath(u"Wendle"_s)));
        QFile file(data.filePath(u"Wendle/today.json"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encodeDayFile(yearOfArchive()));
        file.close();
        auto disk = std::make_shared<HeldDisk>();
        Launch launch;
        AppDelegate& delegate = launch.start(data.path(), false, true, disk);
        Store& store = delegate.store();
        QVERIFY(store.flush());
        disk->hold();
        store.addLines(u"Written as the session ends"_s, false);
        QVERIFY(disk->waitUntilHeld());
        launch.time.advance(1000);
        store.addLines(u"Waiting behind it"_s, false);

        std::latch quitting(1);
        std::thread letGo([&] {
            quitting.wait();
            disk->release();
        });
        quitting.count_down();
        delegate.quit();
        // No flush here: the quit path has waited.
        const QByteArray onDisk = bytesOf(store.fileURL());
        letGo.join();
        QCOMPARE(onDisk, encodedState(store));
        QVERIFY(holds(store, u"Waiting behind it"_s));
        QVERIFY(!store.lastSaveFailed());
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FailingDiskTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_failing_disk.moc"
