// Changes a real day file in a loop until it is killed: adds tasks, pastes, ticks, lets sweeps
// run, moves tasks to tomorrow, brings archived ones back, undoes, redoes and now and then
// closes the day. On stdout, one line each, written before the next step starts:
//   B n kind  step n begins: an operation of the user, or "time" or "sweep" when only time
//             passes (0 is the construction of the store)
//   W hash    a write of the day file begins, with the SHA-1 of its bytes
//   E n       the step has returned
//   E n hash  the same, with --background: the SHA-1 of the state it left, as the store would
//             write it
//   D hash    with --background: a write of the day file has ended well
//   R n       n temporary files were in the data folder or its backups folder right after the
//             store started
//   X text    the store's state and the bytes it last wrote disagree (the child then exits 3)
// Usage: reliability_save_crash_child [--background] DATA_ROOT SEED START [OPERATIONS]
// START is the local start moment (yyyy-MM-ddTHH:mm:ss); without OPERATIONS it runs until killed.
// With --background the store writes on its writer thread, and the steps go on meanwhile.
#include "model/day_file_codec.h"
#include "platform/disk_io.h"
#include "store/store.h"
#include "support/manual_time.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

#include <cstdio>
#include <functional>
#include <random>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

void report(const QByteArray& line) {
    const QByteArray out = line + '\n';
    const char* data = out.constData();
    qsizetype left = out.size();
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, data, size_t(left));
        if (n <= 0)
            std::_Exit(4);
        data += n;
        left -= n;
    }
}

QByteArray sha1(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

// The real file system, announcing each write of the day file before it starts, and with
// --background after it ends (on the writer thread, one whole line a write).
class ReportingDisk final : public DiskIo {
public:
    explicit ReportingDisk(bool background)
        : m_background(background) {}

    QByteArray lastWritten; // in the caller's flow only

    bool writeFileAtomically(const QString& path, const QByteArray& data) override {
        const bool dayFile = path.endsWith(u"/today.json");
        if (dayFile)
            report("W " + sha1(data));
        const bool ok = DiskIo::writeFileAtomically(path, data);
        if (dayFile && ok && m_background)
            report("D " + sha1(data));
        else if (dayFile && ok)
            lastWritten = data;
        return ok;
    }

private:
    bool m_background;
};

class Driver {
public:
    Driver(Store& store, test::ManualTime& time, ReportingDisk& disk, quint32 seed, bool background)
        : m_store(store)
        , m_time(time)
        , m_disk(disk)
        , m_random(seed)
        , m_seed(seed)
        , m_background(background) {}

    // One operation of the user, then a little time, in which due sweeps run.
    void step(int n) {
        const int kind = pick(100);
        run(n, kindName(kind), [&] { change(n, kind); });
        // Past the undo merge window: every operation is its own undo step.
        run(n, "time", [&] { m_time.advance(400); });
    }

private:
    void run(int n, const QByteArray& kind, const std::function<void()>& work) {
        report("B " + QByteArray::number(n) + ' ' + kind);
        if (m_background) {
            work();
            QCoreApplication::processEvents(); // the outcomes of writes that have ended
            report("E " + QByteArray::number(n) + ' ' + sha1(m_encoder.encode(state())));
            return;
        }
        const QByteArray before = m_disk.lastWritten;
        work();
        if (m_disk.lastWritten != before)
            checkWritten();
        report("E " + QByteArray::number(n));
    }

    int pick(int below) { return int(m_random() % quint32(below)); }

    std::optional<TaskId> anyItem() {
        const TodoList& items = m_store.items();
        if (items.isEmpty())
            return std::nullopt;
        return items[pick(int(items.size()))].id;
    }

    QString label(int n) const { return u"Task %1-%2"_s.arg(m_seed).arg(n); }

    static QByteArray kindName(int kind) {
        static const std::pair<int, const char*> names[] = {
            {22, "add"},   {34, "paste"},    {54, "tick"},       {64, "undo"},   {68, "redo"},
            {78, "sweep"}, {84, "tomorrow"}, {90, "bring-back"}, {98, "remove"}, {100, "next-day"}};
        for (const auto& [below, name] : names) {
            if (kind < below)
                return name;
        }
        return "?";
    }

    void change(int n, int kind) {
        if (kind < 22) {
            m_store.addLines(label(n), false);
        } else if (kind < 34) {
            QStringList lines;
            const int count = 2 + pick(10);
            for (int i = 0; i < count; ++i) {
                lines.append(label(n) + u'.' + QString::number(i));
                if (pick(3) == 0)
                    lines.append(u"    a note under it"_s);
            }
            m_store.addLines(lines.join(u'\n'), pick(5) == 0);
        } else if (kind < 54) {
            if (const auto id = anyItem())
                m_store.setDone({*id}, true);
        } else if (kind < 64) {
            m_store.undo();
        } else if (kind < 68) {
            m_store.redo();
        } else if (kind < 78) {
            m_time.advance(3000); // the sweeps of ticked tasks run
        } else if (kind < 84) {
            if (const auto id = anyItem())
                m_store.tomorrowMany({*id});
        } else if (kind < 90) {
            const Archive& archive = m_store.archive();
            if (!archive.isEmpty() && !archive.first().items.isEmpty())
                m_store.bringBackMany({archive.first().items.first().id});
        } else if (kind < 98) {
            if (m_store.items().size() > 24) {
                QList<TaskId> ids;
                for (qsizetype i = 0; i < m_store.items().size() / 2; ++i)
                    ids.append(m_store.items()[i].id);
                m_store.removeMany(ids);
            } else if (const auto id = anyItem()) {
                m_store.removeMany({*id});
            }
        } else {
            // The next morning: the day is closed and the archive grows by one day.
            m_time.set(m_time.now().toLocalTime().date().addDays(1).startOfDay().addSecs(9 * 3600));
            m_store.rolloverIfNeeded();
        }
    }

    // The bytes of the last write must be the state in memory, encoded afresh.
    DayFile state() const {
        DayFile file;
        file.version = 1;
        file.date = m_store.storedDate();
        file.items = m_store.items();
        file.archive = m_store.archive();
        file.tomorrow = m_store.tomorrow();
        file.scheduled = m_store.scheduled();
        return file;
    }

    void checkWritten() {
        if (m_encoder.encode(state()) != m_disk.lastWritten) {
            report("X the last write is not the state in memory");
            std::_Exit(3);
        }
    }

    Store& m_store;
    test::ManualTime& m_time;
    ReportingDisk& m_disk;
    std::mt19937 m_random;
    quint32 m_seed;
    bool m_background;
    DayFileEncoder m_encoder;
};

// Left by a killed save of the day file or of a backup.
int strayTemporaryFiles(const QString& folder) {
    int count = 0;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        count += name.startsWith(DiskIo::temporaryPrefix(u"today.json"_s)) ? 1 : 0;
    for (const QString& name : QDir(folder + u"/Backups"_s).entryList(QDir::Files | QDir::Hidden))
        count += name.startsWith(u".today-") ? 1 : 0;
    return count;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool background = args.removeAll(u"--background"_s) > 0;
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s [--background] DATA_ROOT SEED START [OPERATIONS]\n",
                     argv[0]);
        return 2;
    }
    const quint32 seed = args[2].toUInt();
    const QDateTime start = QDateTime::fromString(args[3], Qt::ISODate);
    const int operations = args.size() > 4 ? args[4].toInt() : -1;

    test::ManualTime time(start);
    auto disk = std::make_shared<ReportingDisk>(background);
    StoreServices services;
    services.writeInBackground = background;
    services.dataRoot = args[1];
    services.clock = &time;
    services.scheduler = &time;
    services.disk = disk;

    report("B 0 start");
    Store store(services);
    report("E 0");
    if (background)
        store.flush(); // the start's backup, whose temporary file is no stray
    report("R " + QByteArray::number(strayTemporaryFiles(store.dataFolder())));

    Driver driver(store, time, *disk, seed, background);
    for (int n = 1; operations < 0 || n <= operations; ++n)
        driver.step(n);
    return store.flush() ? 0 : 5;
}
