#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {
// A client that sends what a later launch never would.
class RawClient {
public:
    explicit RawClient(const QString& folder)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(folder + u"/wendle.socket"_s);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        m_connected =
            ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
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
} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldLetOnlyTheFirstBePrimaryAndHandOverTheToken() {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QVERIFY(first.becomePrimary());
        first.listen();
        QSignalSpy asked(&first, &SingleInstance::activationRequested);

        SingleInstance second(folder.path());
        QVERIFY(!second.becomePrimary());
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
        QVERIFY(first.becomePrimary());
        first.listen();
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
        QVERIFY(first.becomePrimary());
        first.listen();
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
        QVERIFY(first.becomePrimary());
        first.listen();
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
        QVERIFY(first.becomePrimary());
        const mode_t previous = ::umask(0);
        first.listen();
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
        QVERIFY(first.becomePrimary());
        first.listen();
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
        QVERIFY(instance.becomePrimary());
    }

    void shouldFailToActivateWhenNobodyListens() {
        QTemporaryDir folder;
        SingleInstance lonely(folder.path());
        QVERIFY(!lonely.activatePrimary(u"token"_s));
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
