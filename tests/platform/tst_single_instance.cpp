#include "language/scoped_env.h"
#include "platform/line_connection.h"
#include "platform/single_instance.h"
#include "support/manual_time.h"
#include "support/other_user.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {
using Claim = SingleInstance::Claim;
using Kind = SingleInstance::Failure::Kind;

sockaddr_un socketAddress(const QString& folder) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(folder + u"/wendle.socket"_s);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

// A client that sends what a later launch never would. With the listener's backlog full it
// tries again while the event loop lets the listener take connections.
class RawClient {
public:
    explicit RawClient(const QString& folder)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
        const sockaddr_un address = socketAddress(folder);
        const QDeadlineTimer deadline(5000);
        while (!m_connected && !deadline.hasExpired()) {
            m_connected =
                ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            if (!m_connected && errno != EAGAIN)
                break;
            if (!m_connected)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }
    ~RawClient() { ::close(m_fd); }

    bool connected() const { return m_connected; }
    bool send(const QByteArray& data) {
        return ::send(m_fd, data.constData(), size_t(data.size()), MSG_NOSIGNAL) ==
               ssize_t(data.size());
    }
    bool closedByPeer() const {
        char byte;
        const ssize_t got = ::recv(m_fd, &byte, 1, MSG_DONTWAIT);
        return got == 0 || (got < 0 && errno != EAGAIN);
    }

private:
    int m_fd;
    bool m_connected = false;
};

mode_t modeOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777
                                                                      : mode_t(-1);
}

// The running instance in a folder of its own, listening, with its requests counted.
struct Listening {
    QTemporaryDir folder;
    SingleInstance instance{folder.path()};
    QSignalSpy asked{&instance, &SingleInstance::activationRequested};

    explicit Listening(Scheduler& scheduler) {
        QCOMPARE(instance.becomePrimary(), Claim::primary);
        instance.listen(scheduler);
    }
    QString path() const { return folder.path(); }
};

// Waits for one byte on a pipe: the child's word that it is ready.
bool readySignal(int fd) {
    pollfd entry{fd, POLLIN, 0};
    char byte;
    return ::poll(&entry, 1, 5000) == 1 && ::read(fd, &byte, 1) == 1;
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

    test::ManualTime time{QDateTime(QDate(2026, 6, 15), QTime(10, 0))};

private Q_SLOTS:
    void shouldLetOnlyTheFirstBePrimaryAndHandOverTheToken() {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QCOMPARE(first.becomePrimary(), SingleInstance::Claim::primary);
        first.listen(time);
        QSignalSpy asked(&first, &SingleInstance::activationRequested);

        SingleInstance second(folder.path());
        QCOMPARE(second.becomePrimary(), SingleInstance::Claim::heldElsewhere);
        QVERIFY(second.activatePrimary(u"wendle-launch_TIME1234"_s));
        QVERIFY(asked.wait(5000));
        QCOMPARE(asked.at(0).at(0).toString(), u"wendle-launch_TIME1234"_s);

        QVERIFY(second.activatePrimary(QString()));
        QVERIFY(asked.wait(5000));
        QCOMPARE(asked.at(1).at(0).toString(), QString());
    }

    void shouldHandOverANewTaskRequestApart() {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QCOMPARE(first.becomePrimary(), SingleInstance::Claim::primary);
        first.listen(time);
        QSignalSpy activated(&first, &SingleInstance::activationRequested);
        QSignalSpy newTask(&first, &SingleInstance::newTaskRequested);

        SingleInstance second(folder.path());
        QVERIFY(second.activatePrimary(u"token-1"_s, true));
        QVERIFY(newTask.wait(5000));
        QCOMPARE(newTask.at(0).at(0).toString(), u"token-1"_s);
        QCOMPARE(activated.count(), 0);
    }

    void shouldJoinALineSentInPieces() {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QCOMPARE(first.becomePrimary(), SingleInstance::Claim::primary);
        first.listen(time);
        QSignalSpy asked(&first, &SingleInstance::activationRequested);

        RawClient client(folder.path());
        QVERIFY(client.connected());
        QVERIFY(client.send("activate to"));
        QCoreApplication::processEvents();
        QCOMPARE(asked.count(), 0);
        QVERIFY(client.send("ken-7\nactiv"));
        QVERIFY(asked.wait(5000));
        QVERIFY(client.send("ate token-8\n"));
        QVERIFY(asked.wait(5000));
        QCOMPARE(asked.at(0).at(0).toString(), u"token-7"_s);
        QCOMPARE(asked.at(1).at(0).toString(), u"token-8"_s);
    }

    void shouldDropAnOverlongLineAndKeepServing_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addRow("no line break") << QByteArray(64 * 1024, 'x');
        QTest::addRow("one long line") << "activate " + QByteArray(5000, 'x') + '\n';
    }

    void shouldDropAnOverlongLineAndKeepServing() {
        QFETCH(QByteArray, data);
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QCOMPARE(first.becomePrimary(), SingleInstance::Claim::primary);
        first.listen(time);
        QSignalSpy asked(&first, &SingleInstance::activationRequested);

        RawClient flood(folder.path());
        QVERIFY(flood.connected());
        QVERIFY(flood.send(data));
        QTRY_VERIFY_WITH_TIMEOUT(flood.closedByPeer(), 5000);
        QCOMPARE(asked.count(), 0);

        SingleInstance second(folder.path());
        QVERIFY(second.activatePrimary(u"after"_s));
        QVERIFY(asked.wait(5000));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toString(), u"after"_s);
    }

    void shouldKeepTheSocketToTheUserWhateverTheUmask() {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QCOMPARE(first.becomePrimary(), SingleInstance::Claim::primary);
        const mode_t previous = ::umask(0);
        first.listen(time);
        ::umask(previous);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(folder.filePath(u"wendle.socket"_s)), &status), 0);
        QVERIFY(S_ISSOCK(status.st_mode));
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
    }

    void shouldRefuseAFolderTooLongForASocket() {
        QTemporaryDir base;
        const QString name(120, u'd');
        QVERIFY(QDir(base.path()).mkdir(name));
        const QString folder = base.filePath(name);
        SingleInstance first(folder);
        QCOMPARE(first.becomePrimary(), SingleInstance::Claim::primary);
        first.listen(time);
        // Nothing under a name cut short, which another folder could have held.
        QCOMPARE(
            QDir(base.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList{name});
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{u"wendle.lock"_s});
        SingleInstance second(folder);
        QVERIFY(!second.activatePrimary(u"token"_s));
    }

    void shouldRecogniseOnlyTheExactNewTaskArgument_data() {
        QTest::addColumn<QByteArrayList>("args");
        QTest::addColumn<bool>("expected");
        QTest::addRow("none") << QByteArrayList{"wendle"} << false;
        QTest::addRow("new task") << QByteArrayList{"wendle", "--new-task"} << true;
        QTest::addRow("among others") << QByteArrayList{"wendle", "-x", "--new-task"} << true;
        QTest::addRow("longer") << QByteArrayList{"wendle", "--new-tasks"} << false;
        QTest::addRow("program name only") << QByteArrayList{"--new-task"} << false;
    }

    void shouldRecogniseOnlyTheExactNewTaskArgument() {
        QFETCH(QByteArrayList, args);
        QFETCH(bool, expected);
        std::vector<const char*> argv;
        for (const QByteArray& arg : args)
            argv.push_back(arg.constData());
        QCOMPARE(SingleInstance::wantsNewTask(int(argv.size()), argv.data()), expected);
    }

    void shouldTakeOverTheLockOfAProcessThatIsGone() {
        QTemporaryDir folder;
        // A lock file left by a crashed instance: the pid of a process that no longer runs.
        QFile stale(folder.filePath(u"wendle.lock"_s));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("2147483646\nwendle\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        SingleInstance instance(folder.path());
        QCOMPARE(instance.becomePrimary(), SingleInstance::Claim::primary);
    }

    void shouldFailToActivateWhenNobodyListens() {
        QTemporaryDir folder;
        SingleInstance lonely(folder.path());
        QVERIFY(!lonely.activatePrimary(u"token"_s));
    }

    // A peer that connects and says nothing whole holds its descriptor for the idle time only.
    void shouldCloseAConnectionThatCompletesNoLineInTime() {
        Listening first(time);
        const int before = time.pendingCount();

        RawClient quiet(first.path());
        QVERIFY(quiet.connected());
        QVERIFY(quiet.send("activate half-a-to"));
        QTRY_COMPARE_WITH_TIMEOUT(time.pendingCount(), before + 1, 5000); // taken
        QCoreApplication::processEvents();
        time.advance(LineConnection::idleTimeoutMs - 1);
        QVERIFY(!quiet.closedByPeer());
        time.advance(1);
        QVERIFY(quiet.closedByPeer());
        QCOMPARE(first.asked.count(), 0);
    }

    // The window may have been too busy to read before the idle time ran out.
    void shouldServeALineThatArrivedBeforeTheIdleTimeRanOut() {
        Listening first(time);
        const int before = time.pendingCount();

        RawClient late(first.path());
        QVERIFY(late.connected());
        QTRY_COMPARE_WITH_TIMEOUT(time.pendingCount(), before + 1, 5000);
        QVERIFY(late.send("activate late\n"));
        time.advance(LineConnection::idleTimeoutMs);
        QCOMPARE(first.asked.count(), 1);
        QCOMPARE(first.asked.at(0).at(0).toString(), u"late"_s);
        QVERIFY(late.closedByPeer());
    }

    // However many connect and wait, the instance holds a few descriptors and the newest
    // launch is served.
    void shouldHoldAFewConnectionsAndServeTheNewest() {
        Listening first(time);
        constexpr int total = 3 * SingleInstance::maxConnections;
        std::vector<std::unique_ptr<RawClient>> idle;
        for (int i = 0; i < total; ++i) {
            idle.push_back(std::make_unique<RawClient>(first.path()));
            QVERIFY(idle.back()->connected());
        }
        const int dropped = total - SingleInstance::maxConnections;
        QTRY_VERIFY_WITH_TIMEOUT(idle[dropped - 1]->closedByPeer(), 5000);
        for (int i = 0; i < total; ++i)
            QCOMPARE(idle[i]->closedByPeer(), i < dropped);

        SingleInstance second(first.path());
        QVERIFY(second.activatePrimary(u"newest"_s));
        QVERIFY(first.asked.wait(5000));
        QCOMPARE(first.asked.at(0).at(0).toString(), u"newest"_s);
        QCOMPARE(first.asked.count(), 1);
    }

    void shouldUseTheRuntimeFolderOnlyWhenItIsPrivate_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("used");
        QTest::newRow("private") << u"private"_s << true;
        QTest::newRow("open to others") << u"open"_s << false;
        QTest::newRow("a link to a private folder") << u"link"_s << false;
        QTest::newRow("missing") << u"missing"_s << false;
        QTest::newRow("relative") << u"relative"_s << false;
        QTest::newRow("not set") << u"unset"_s << false;
    }
    void shouldUseTheRuntimeFolderOnlyWhenItIsPrivate() {
        QFETCH(QString, kind);
        QFETCH(bool, used);
        QTemporaryDir root;
        const QString runtime = root.filePath(u"runtime"_s);
        const QString real = root.filePath(u"real"_s);
        QVERIFY(QDir().mkdir(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (kind == u"private" || kind == u"open")
            QVERIFY(QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (kind == u"open")
            QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), 0755), 0);
        if (kind == u"link")
            QVERIFY(QFile::link(real, runtime));
        QByteArray value = QFile::encodeName(runtime);
        if (kind == u"relative")
            value = "runtime";
        if (kind == u"unset")
            value.clear();
        test::ScopedEnv env;
        env.set("XDG_RUNTIME_DIR", value);
        env.set("XDG_CACHE_HOME", QFile::encodeName(root.filePath(u"cache"_s)));

        const QString chosen = SingleInstance::defaultFolder();
        QCOMPARE(chosen, used ? runtime : root.filePath(u"cache/wendle"_s));
        SingleInstance instance(chosen);
        QCOMPARE(instance.becomePrimary(), Claim::primary);
        QCOMPARE(modeOf(chosen), mode_t(0700));
        if (!used)
            QCOMPARE(modeOf(root.filePath(u"cache"_s)), mode_t(0700));
        if (kind == u"open")
            QCOMPARE(modeOf(runtime), mode_t(0755)); // not Wendle's to change
    }

    // A folder of the user's own that others could enter is closed to them; anything else is
    // refused, with the reason.
    void shouldClaimOnlyInAFolderOfTheUsersOwn_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("failure");
        QTest::newRow("open to others: made private") << u"open"_s << int(Kind::none);
        QTest::newRow("a link to a folder") << u"link"_s << int(Kind::folderNotPrivate);
        QTest::newRow("a file") << u"file"_s << int(Kind::folderNotPrivate);
        QTest::newRow("another user's folder") << u"foreign"_s << int(Kind::folderNotPrivate);
    }
    void shouldClaimOnlyInAFolderOfTheUsersOwn() {
        QFETCH(QString, kind);
        QFETCH(int, failure);
        if (kind == u"foreign" && !test::canActAsOtherUser())
            QSKIP(test::needsRoot);
        QTemporaryDir root;
        const QString folder = root.filePath(u"instance"_s);
        const QByteArray name = QFile::encodeName(folder);
        if (kind == u"open" || kind == u"foreign")
            QCOMPARE(::mkdir(name.constData(), 0777), 0);
        if (kind == u"open" || kind == u"foreign")
            QCOMPARE(::chmod(name.constData(), 0777), 0);
        if (kind == u"foreign")
            QCOMPARE(::chown(name.constData(), test::otherUid, test::otherGid), 0);
        if (kind == u"link")
            QVERIFY(QFile::link(root.path(), folder));
        if (kind == u"file")
            QVERIFY(QFile(folder).open(QIODevice::WriteOnly));

        SingleInstance instance(folder);
        const Claim claim = instance.becomePrimary();
        QCOMPARE(int(instance.failure().kind), failure);
        if (failure == int(Kind::none)) {
            QCOMPARE(claim, Claim::primary);
            QCOMPARE(modeOf(folder), mode_t(0700));
            return;
        }
        QCOMPARE(claim, Claim::failed);
        QCOMPARE(instance.failure().path, folder);
        QVERIFY(!QFileInfo::exists(root.filePath(u"wendle.lock"_s))); // nothing through a link
        if (kind == u"foreign")
            QCOMPARE(modeOf(folder), mode_t(0777));
    }

    void shouldSayWhyTheLockCannotBeTaken_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << u"folder"_s;
        QTest::newRow("a link") << u"link"_s;
        QTest::newRow("a FIFO") << u"fifo"_s;
        QTest::newRow("another user's file") << u"foreign"_s;
    }
    void shouldSayWhyTheLockCannotBeTaken() {
        QFETCH(QString, kind);
        if (kind == u"foreign" && !test::canActAsOtherUser())
            QSKIP(test::needsRoot);
        QTemporaryDir folder;
        const QString lock = folder.filePath(u"wendle.lock"_s);
        const QByteArray name = QFile::encodeName(lock);
        const QString elsewhere = folder.filePath(u"elsewhere"_s);
        if (kind == u"folder")
            QVERIFY(QDir().mkdir(lock));
        if (kind == u"link")
            QVERIFY(QFile::link(elsewhere, lock));
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        if (kind == u"foreign") {
            QVERIFY(QFile(lock).open(QIODevice::WriteOnly));
            QCOMPARE(::chown(name.constData(), test::otherUid, test::otherGid), 0);
        }

        SingleInstance instance(folder.path());
        QCOMPARE(instance.becomePrimary(), Claim::failed);
        QCOMPARE(instance.failure().kind, Kind::lockNotOurs);
        QCOMPARE(instance.failure().path, lock);
        QVERIFY(!QFileInfo::exists(elsewhere));
    }

    // Root, or a folder that is not private, lets another user reach the socket: the
    // connection is dropped unread.
    void shouldDropAStrangersConnection() {
        if (!test::canActAsOtherUser())
            QSKIP(test::needsRoot);
        Listening first(time);
        QCOMPARE(::chmod(QFile::encodeName(first.path()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(first.path() + u"/wendle.socket"_s).constData(), 0666),
                 0);

        const sockaddr_un address = socketAddress(first.path());
        // 0: closed unread; 1: could not connect; 2: the connection stayed open.
        const pid_t stranger = test::startAsOtherUser([&address] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
                return 1;
            ::send(fd, "activate stolen\n", 16, MSG_NOSIGNAL);
            pollfd entry{fd, POLLIN, 0};
            char byte;
            return ::poll(&entry, 1, 5000) == 1 && ::recv(fd, &byte, 1, 0) <= 0 ? 0 : 2;
        });
        QCOMPARE(test::waitForChild(stranger), std::optional(0));

        SingleInstance second(first.path());
        QVERIFY(second.activatePrimary(u"mine"_s));
        QVERIFY(first.asked.wait(5000));
        QCOMPARE(first.asked.count(), 1);
        QCOMPARE(first.asked.at(0).at(0).toString(), u"mine"_s);
    }

    // A later launch never hands its token to a listener that runs as someone else.
    void shouldNotHandOverToAStrangersListener() {
        if (!test::canActAsOtherUser())
            QSKIP(test::needsRoot);
        QTemporaryDir folder;
        QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
        const sockaddr_un address = socketAddress(folder.path());
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        // The exit code is the number of bytes it was sent (at most 100).
        const pid_t stranger = test::startAsOtherUser([&address, &ready] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                ::listen(fd, 4) != 0)
                return 101;
            ::chmod(address.sun_path, 0666);
            ::write(ready[1], "r", 1);
            pollfd entry{fd, POLLIN, 0};
            if (::poll(&entry, 1, 5000) != 1)
                return 102;
            const int peer = ::accept(fd, nullptr, nullptr);
            char buffer[100];
            ssize_t total = 0;
            for (ssize_t got; (got = ::recv(peer, buffer, sizeof buffer, 0)) > 0;)
                total += got;
            return int(std::min<ssize_t>(total, 100));
        });
        ::close(ready[1]);
        QVERIFY(readySignal(ready[0]));
        ::close(ready[0]);

        SingleInstance second(folder.path());
        QVERIFY(!second.activatePrimary(u"wendle-token"_s));
        QCOMPARE(second.failure().kind, Kind::noAnswer);
        QCOMPARE(test::waitForChild(stranger), std::optional(0));
    }

    void shouldPreferTheWaylandTokenOverTheStartupId() {
        qputenv("DESKTOP_STARTUP_ID", "x11-id");
        QCOMPARE(SingleInstance::launchToken(), u"x11-id"_s);
        qputenv("XDG_ACTIVATION_TOKEN", "wayland-token");
        QCOMPARE(SingleInstance::launchToken(), u"wayland-token"_s);
        qunsetenv("XDG_ACTIVATION_TOKEN");
        qunsetenv("DESKTOP_STARTUP_ID");
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
