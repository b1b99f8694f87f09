// Pastes far beyond what anyone types: 100,000 lines, some for later days, some notes, some
// blank; one line of 100,000 characters; 100,000 note lines under one task. Every line that
// names a task becomes one (there is no cap), notes stop at ten per task, the paste is one
// undo step, the day file is written once and the centre's file at most twice, and every
// task for a later day gets its arrival request. (Time against size: bench/reliability.)
#include "day_state.h"
#include "platform/desktop_notification_center.h"
#include "support/store_fixture.h"

#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

class CountingDisk final : public DiskIo {
public:
    int dayFileWrites = 0;
    bool writeFileAtomically(const QString& path, const QByteArray& data) override {
        dayFileWrites += path.endsWith(u"/today.json") ? 1 : 0;
        return DiskIo::writeFileAtomically(path, data);
    }
};

// Counts the times a file in a folder is replaced, from the folder's inotify events.
class Replacements {
public:
    explicit Replacements(const QString& folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO);
    }
    ~Replacements() { ::close(m_fd); }
    int of(const QByteArray& name) {
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                m_count += event->len && name == event->name ? 1 : 0;
                p += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    int m_fd;
    int m_count = 0;
};

} // namespace

class HostilePasteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldTakeAHundredThousandLinesInOneStep() {
        StoreFixture f;
        f.writeDayFile(DayFile{1, u"2026-06-15"_s, {task(u"Existing"_s)}, {}, {}, {}});
        auto disk = std::make_shared<CountingDisk>();
        f.disk = disk;
        DesktopNotificationCenter centre(f.dataFolder(), &f.time, &f.time,
                                         QDBusConnection(u"wendle-no-bus"_s));
        StoreServices services = f.services();
        services.notifications = &centre;
        Store store(services);
        Replacements replaced(f.dataFolder());

        // Of every 20 lines: 16 tasks, a note, a blank line, a pinned task, one for a later day.
        constexpr int lines = 100000;
        QString text;
        int tasks = 0;
        int later = 0;
        for (int i = 0; i < lines; ++i) {
            switch (i % 20) {
            case 17:
                text += u"    a note"_s;
                break;
            case 18:
                text += u"   "_s;
                break;
            case 19:
                text += u"Later %1 >%2/7"_s.arg(i).arg(1 + i % 28);
                ++later;
                break;
            case 16:
                text += u"Pinned %1 !"_s.arg(i);
                ++tasks;
                break;
            default:
                text += u"Task %1"_s.arg(i);
                ++tasks;
            }
            text += u'\n';
        }
        disk->dayFileWrites = 0;
        const int steps = store.undoCount();
        store.addLines(text, false);

        QCOMPARE(store.items().size(), 1 + tasks);
        QCOMPARE(store.scheduled().size(), later);
        QCOMPARE(store.undoCount(), steps + 1);
        QCOMPARE(disk->dayFileWrites, 1);
        QVERIFY(replaced.of("notifications.json") <= 2);
        QCOMPARE(centre.pendingRequests().size(), later);
        QCOMPARE(bytesOf(f.dayFilePath()), encodedState(store));

        store.undo();
        QCOMPARE(store.items().size(), 1);
        QVERIFY(store.scheduled().isEmpty());
        QCOMPARE(disk->dayFileWrites, 2);
        QVERIFY(centre.pendingRequests().isEmpty());
    }

    void shouldTakeOneHugeLineAsOneTask() {
        StoreFixture f;
        Store& store = f.start();
        store.addLines(QString(100000, u'x'), false);
        QCOMPARE(store.items().size(), 5);
        QCOMPARE(store.items().last().text.size(), 100000);
    }

    void shouldKeepTenNotesUnderATask() {
        StoreFixture f;
        Store& store = f.start();
        store.addLines(u"Shopping\n"_s + u"  milk\n"_s.repeated(100000), false);
        QCOMPARE(store.items().size(), 5);
        QCOMPARE(store.items().last().notes.size(), 10);
    }

    void shouldIgnoreAHundredThousandBlankLines() {
        StoreFixture f;
        Store& store = f.start();
        store.addLines(u" \n\t\n\u2028"_s.repeated(100000), false);
        QCOMPARE(store.items().size(), 4);
        QCOMPARE(store.undoCount(), 0);
    }
};

QTEST_GUILESS_MAIN(HostilePasteTest)
#include "tst_hostile_paste.moc"
