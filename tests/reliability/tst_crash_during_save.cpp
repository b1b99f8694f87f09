// SIGKILL at random moments while a child process changes a 5-year day file. After every kill
// the day file must hold either the last state the child finished or the one it was writing,
// and the next start must find no temporary file left behind. With the writes on the store's
// writer thread the steps go on while a write runs: the file must then hold the last write
// that ended or the one under way, and the changes a kill costs are those made since the write
// on disk began.
//
// Each kill waits for a random number of report lines and then, by a seeded choice, for one
// step of the atomic write as the data folder's inotify events show it: the temporary file
// made, its data written, it closed (flushed), or renamed over the day file. So the kills land
// in every phase of a save, and anywhere between saves, without any timing in the test.
#include "model/day_file_codec.h"
#include "soak.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

QByteArray sha1(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Left by a killed save of the day file or of a backup.
QStringList temporaryFiles(const QString& folder) {
    return QDir(folder).entryList({u".today.json.tmp-*"_s}, QDir::Files | QDir::Hidden) +
           QDir(folder + u"/Backups"_s).entryList({u".today-*"_s}, QDir::Files | QDir::Hidden);
}

// Where a kill lands.
enum class Moment { anyLine, tempMade, dataWritten, tempClosed, renamed, backupMade };
constexpr std::array momentNames{"between saves", "temporary file made",
                                 "data written",  "data flushed",
                                 "renamed",       "backup begun"};

// Tags on the inotify events of interest.
constexpr uint32_t onDayFile = 0x80000000u;
constexpr uint32_t inBackups = 0x40000000u;

// What one run of the child said, read back after it died.
struct Run {
    QByteArray finished;       // hash of the last state a finished change wrote
    QList<QByteArray> writing; // writes begun by the step under way
    QList<QByteArray> writes;  // every write begun, in order
    QByteArray operation;      // the step under way, "" when it was between two
    QStringList faults;
    int strays = -1; // temporary files seen right after the store started
    int stepsDone = 0;
    // With the writer thread: the last write that ended, and the one begun after it.
    QByteArray done;
    QByteArray underWay;
    // Each write begun and each step's end, in order, with the state's hash.
    QList<std::pair<char, QByteArray>> timeline;
};

// How many changes the file on disk lacks: the steps that changed the state after the write
// that put it there began.
int changesLost(const Run& run, const QByteArray& onDisk) {
    qsizetype from = -1;
    for (qsizetype i = 0; i < run.timeline.size(); ++i) {
        if (run.timeline[i].first == 'W' && run.timeline[i].second == onDisk)
            from = i;
    }
    int lost = 0;
    QByteArray previous = onDisk;
    for (qsizetype i = from + 1; i < run.timeline.size(); ++i) {
        const auto& [kind, hash] = run.timeline[i];
        if (kind != 'E' || hash == previous)
            continue;
        ++lost;
        previous = hash;
    }
    return lost;
}

Run parse(const QByteArray& output, const QByteArray& onDiskBefore, bool background) {
    Run run;
    run.finished = onDiskBefore;
    run.done = onDiskBefore;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        const QByteArray& tag = words.value(0);
        if (tag == "B") {
            run.operation = words.value(1) + ' ' + words.value(2);
            run.writing.clear();
        } else if (tag == "W" && background) {
            run.underWay = words.value(1);
            run.timeline.append({'W', words.value(1)});
        } else if (tag == "D") {
            run.done = words.value(1);
            run.underWay.clear();
        } else if (tag == "E" && background) {
            run.timeline.append({'E', words.value(2)});
            ++run.stepsDone;
        } else if (tag == "W") {
            // While time passes each due sweep is a change of its own.
            if (run.operation.endsWith(" time") || run.operation.endsWith(" sweep")) {
                if (!run.writing.isEmpty())
                    run.finished = run.writing.last();
                run.writing.clear();
            }
            run.writing.append(words.value(1));
            run.writes.append(words.value(1));
        } else if (tag == "E") {
            // An operation must reach the disk in one write: anything between two writes is a
            // state the user never saw, and a crash there would leave it behind.
            if (run.writing.size() > 1)
                run.faults.append(u"operation %1 wrote the day file %2 times"_s.arg(
                    QString::fromUtf8(run.operation), QString::number(run.writing.size())));
            if (!run.writing.isEmpty())
                run.finished = run.writing.last();
            run.writing.clear();
            run.operation.clear();
            ++run.stepsDone;
        } else if (tag == "R") {
            run.strays = words.value(1).toInt();
        } else if (tag == "X") {
            run.faults.append(QString::fromUtf8(line));
        }
    }
    return run;
}

// The child, its report pipe, and inotify on the data folder.
class Child {
public:
    Child(const QStringList& args, const QString& folder) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
            return;
        m_report = out[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        QList<QByteArray> bytes;
        for (const QString& arg : args)
            bytes.append(QFile::encodeName(arg));
        std::vector<char*> argv;
        for (QByteArray& arg : bytes)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        m_events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ::inotify_add_watch(m_events, QFile::encodeName(folder).constData(),
                            IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
        m_backups = ::inotify_add_watch(
            m_events, QFile::encodeName(folder + u"/Backups"_s).constData(), IN_CREATE);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
    }
    ~Child() {
        if (m_pid > 0 && !m_reaped) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::close(m_report);
        ::close(m_events);
    }

    bool started() const { return m_pid > 0 && m_events >= 0; }
    const QByteArray& output() const { return m_output; }

    // Waits for the report or the folder to change: the new inotify events, or nothing when
    // only report lines came. False when the child closed its report or a minute passed.
    bool wait(QList<uint32_t>& events) {
        pollfd fds[2] = {{m_report, POLLIN, 0}, {m_events, POLLIN, 0}};
        if (::poll(fds, 2, 60000) <= 0)
            return false;
        if (fds[1].revents & POLLIN)
            readEvents(events);
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char buffer[65536];
            const ssize_t n = ::read(m_report, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            m_output.append(buffer, n);
        }
        return true;
    }

    // Kills the child and reads the rest of its report; true when SIGKILL ended it.
    bool killAndReap() {
        ::kill(m_pid, SIGKILL);
        return reap() && WIFSIGNALED(m_status) && WTERMSIG(m_status) == SIGKILL;
    }
    // Waits for the child to end by itself; true when it exited with 0.
    bool finish() { return reap() && WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0; }

private:
    void readEvents(QList<uint32_t>& events) {
        alignas(inotify_event) char buffer[8192];
        ssize_t n;
        while ((n = ::read(m_events, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                const QByteArray name(event->len ? event->name : "");
                if (event->wd == m_backups)
                    events.append(event->mask | inBackups);
                else if (name.startsWith(".today.json.tmp-") || name == "today.json")
                    events.append(event->mask | (name == "today.json" ? onDayFile : 0));
                p += sizeof(inotify_event) + event->len;
            }
        }
    }
    bool reap() {
        if (::waitpid(m_pid, &m_status, 0) != m_pid)
            return false;
        m_reaped = true;
        char buffer[65536];
        ssize_t n;
        while ((n = ::read(m_report, buffer, sizeof buffer)) > 0)
            m_output.append(buffer, n);
        return true;
    }

    pid_t m_pid = -1;
    int m_report = -1;
    int m_events = -1;
    int m_backups = -1;
    int m_status = 0;
    bool m_reaped = false;
    QByteArray m_output;
};

bool matches(Moment moment, uint32_t event) {
    const bool dayFile = event & onDayFile;
    const bool temporary = !dayFile && !(event & inBackups);
    switch (moment) {
    case Moment::anyLine:
        return true;
    case Moment::tempMade:
        return temporary && (event & IN_CREATE);
    case Moment::dataWritten:
        return temporary && (event & IN_MODIFY);
    case Moment::tempClosed:
        return temporary && (event & IN_CLOSE_WRITE);
    case Moment::renamed:
        return dayFile && (event & IN_MOVED_TO);
    case Moment::backupMade:
        return (event & inBackups) && (event & IN_CREATE);
    }
    return false;
}

} // namespace

class CrashDuringSaveTest : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    QString dataFolder() const { return root.filePath(u"Wendle"_s); }
    QString dayFile() const { return dataFolder() + u"/today.json"_s; }

    void makeFiveYearFile() {
        const QString python = QStandardPaths::findExecutable(u"python3"_s);
        QVERIFY2(!python.isEmpty(), "python3 makes the 5-year day file");
        QVERIFY(QDir().mkpath(dataFolder()));
        QProcess make;
        make.setProcessChannelMode(QProcess::ForwardedChannels);
        make.start(python, {QStringLiteral(WENDLE_SOURCE_DIR "/bench/make-dayfile.py"), u"5"_s,
                            dayFile(), u"2026-06-15"_s});
        QVERIFY(make.waitForFinished(120000));
        QCOMPARE(make.exitCode(), 0);
    }

    QStringList childArgs(const QString& seed, const QByteArray& file, bool background) const {
        const std::optional<DayFile> decoded = decodeDayFile(file);
        const QString start = (decoded ? decoded->date : u"2026-06-15"_s) + u"T10:00:00"_s;
        QStringList args{QStringLiteral(RELIABILITY_SAVE_CRASH_CHILD), root.path(), seed, start};
        if (background)
            args.insert(1, u"--background"_s);
        return args;
    }

private Q_SLOTS:
    void shouldLeaveTheFinishedOrTheWrittenStateAfterEveryKill_data() {
        QTest::addColumn<bool>("background");
        QTest::newRow("writes in the caller's flow") << false;
        QTest::newRow("writes on the writer thread") << true;
    }
    void shouldLeaveTheFinishedOrTheWrittenStateAfterEveryKill() {
        QFETCH(bool, background);
        if (!QFile::exists(dayFile()))
            makeFiveYearFile();
        QVERIFY(QDir().mkpath(dataFolder() + u"/Backups"_s)); // watched from the first start
        const int kills = test::soakOr(40, 240);
        const quint32 seed = qEnvironmentVariableIsSet("WENDLE_CRASH_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("WENDLE_CRASH_SEED"))
                                 : 20260615u;
        qInfo("%d kills, seed %u (WENDLE_CRASH_SEED repeats another run)", kills, seed);
        std::mt19937 random(seed);

        std::array<int, momentNames.size()> killsAt{};
        std::array<int, momentNames.size()> newStateAt{};
        std::array<int, momentNames.size()> temporaryLeftAt{};
        int steps = 0;
        int mostLost = 0;
        for (int kill = 0; kill < kills; ++kill) {
            const int lines = 2 + int(random() % 80);
            const auto moment = Moment(random() % momentNames.size());
            // As on the first start of a day: the start backs the day file up, and is killed
            // while it does.
            if (moment == Moment::backupMade) {
                QDir backups(dataFolder() + u"/Backups"_s);
                for (const QString& name : backups.entryList(QDir::Files))
                    QVERIFY(backups.remove(name));
            }
            const QByteArray before = readAll(dayFile());
            Child child(childArgs(QString::number(seed + quint32(kill)), before, background),
                        dataFolder());
            QVERIFY(child.started());

            bool due = false;
            int renames = 0; // of the day file, each ending one write
            while (!due) {
                QList<uint32_t> events;
                QVERIFY2(child.wait(events),
                         qPrintable(u"the child stopped before its kill:\n"_s +
                                    QString::fromUtf8(child.output().right(400))));
                for (uint32_t event : std::as_const(events))
                    renames += matches(Moment::renamed, event) ? 1 : 0;
                if (moment != Moment::backupMade && child.output().count('\n') < lines)
                    continue;
                due = moment == Moment::anyLine;
                for (uint32_t event : std::as_const(events))
                    due = due || matches(moment, event);
            }
            QVERIFY2(child.killAndReap(), "the child died of something else than the kill");

            const Run run = parse(child.output(), sha1(before), background);
            QVERIFY2(run.faults.isEmpty(), qPrintable(run.faults.join(u'\n')));
            if (run.strays >= 0)
                QCOMPARE(run.strays, 0);
            steps += run.stepsDone;

            const QByteArray after = readAll(dayFile());
            QVERIFY2(decodeDayFile(after), "the day file decodes after a kill");
            const QByteArray hash = sha1(after);
            if (background) {
                // The last write that ended, or the one under way: each is a whole state.
                QVERIFY2(hash == run.done || hash == run.underWay,
                         qPrintable(u"kill %1: the day file is neither the last write that "
                                    u"ended nor the one under way"_s.arg(kill)));
                mostLost = std::max(mostLost, changesLost(run, hash));
                const auto at = size_t(moment);
                ++killsAt[at];
                newStateAt[at] += hash == run.underWay && !run.underWay.isEmpty() ? 1 : 0;
                temporaryLeftAt[at] += temporaryFiles(dataFolder()).isEmpty() ? 0 : 1;
                continue;
            }
            const bool finished = hash == run.finished;
            const bool written = run.writing.size() == 1 && hash == run.writing.first();
            QVERIFY2(finished || written,
                     qPrintable(u"kill %1 during \"%2\": the day file is neither the finished "
                                u"state nor the one being written"_s.arg(kill)
                                    .arg(QString::fromUtf8(run.operation))));
            // The child goes on between the rename and the kill, as far as finishing that step
            // and starting the next write: the day file is the renamed state or a later one.
            if (moment == Moment::renamed)
                QVERIFY2(run.writes.lastIndexOf(hash) >= renames - 1,
                         "after the rename the day file is the new state");
            const auto at = size_t(moment);
            ++killsAt[at];
            newStateAt[at] += written && !finished ? 1 : 0;
            temporaryLeftAt[at] += temporaryFiles(dataFolder()).isEmpty() ? 0 : 1;
        }

        // One more start, which must clear what the last kill left and change nothing else.
        const QByteArray last = readAll(dayFile());
        Child check(childArgs(u"0"_s, last, background) << u"0"_s, dataFolder());
        QVERIFY(check.started());
        QVERIFY(check.finish());
        QCOMPARE(parse(check.output(), {}, background).strays, 0);
        QVERIFY(temporaryFiles(dataFolder()).isEmpty());
        QCOMPARE(readAll(dayFile()), last);

        const std::optional<DayFile> file = decodeDayFile(last);
        QVERIFY(file);
        qInfo("%d steps; the day file is now %lld bytes with %lld archive days", steps, last.size(),
              file->archive ? file->archive->size() : 0);
        if (background)
            qInfo("a kill cost at most %d changes, all made after the write on disk began",
                  mostLost);
        for (size_t i = 0; i < momentNames.size(); ++i)
            qInfo("killed at \"%s\": %d times, the new state on disk %d, a temporary file left %d",
                  momentNames[i], killsAt[i], newStateAt[i], temporaryLeftAt[i]);
        QVERIFY2(temporaryLeftAt[size_t(Moment::dataWritten)] > 0 &&
                     temporaryLeftAt[size_t(Moment::backupMade)] > 0,
                 "no kill landed inside a write; the test proved little");
    }
};

QTEST_GUILESS_MAIN(CrashDuringSaveTest)
#include "tst_crash_during_save.moc"
