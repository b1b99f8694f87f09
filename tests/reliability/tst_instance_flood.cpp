// A flood of idle connections on the instance socket, 2,000 of them, against a running
// instance limited to 1,024 descriptors: a change still reaches the disk, and a real second
// launch is still served.
#include "model/day_file_codec.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

constexpr int floodSize = 2000;

// The next line the process writes that starts with prefix, or nothing by the deadline.
QByteArray waitForLine(QProcess& process, const QByteArray& prefix, int timeoutMs = 20000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith(prefix))
                return line;
        }
        if (process.state() == QProcess::NotRunning ||
            !process.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    return {};
}

// A connection that says nothing. Blocking, with a deadline: the backlog empties as fast as
// the instance takes connections.
int idleConnection(const QString& folder) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    timeval patience{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(folder + u"/wendle.socket"_s);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool closedByPeer(int fd) {
    char byte;
    const ssize_t got = ::recv(fd, &byte, 1, MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno != EAGAIN);
}

int openDescriptors(qint64 pid) {
    return int(QDir(u"/proc/%1/fd"_s.arg(pid))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

} // namespace

class InstanceFloodTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // This side holds the whole flood open at once.
        rlimit limit{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        const rlim_t needed = floodSize + 256;
        if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < needed)
            QSKIP("needs a hard limit of at least 2,256 descriptors for the test itself");
        if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < needed) {
            limit.rlim_cur = needed;
            QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        }
    }

    void shouldSaveAndServeALaunchAfterAFloodOfIdleConnections() {
        QTemporaryDir root;
        const QString folder = root.filePath(u"runtime"_s);
        QVERIFY(QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcess running;
        running.setProcessChannelMode(QProcess::SeparateChannels);
        running.setReadChannel(QProcess::StandardOutput);
        running.start(QStringLiteral(RELIABILITY_INSTANCE_FLOOD_CHILD),
                      {folder, root.filePath(u"data"_s)});
        QVERIFY(running.waitForStarted());
        QCOMPARE(waitForLine(running, "ready"), QByteArray("ready"));

        std::vector<int> flood;
        flood.reserve(floodSize);
        for (int i = 0; i < floodSize; ++i) {
            const int fd = idleConnection(folder);
            QVERIFY2(fd >= 0, qPrintable(u"connection %1: %2"_s.arg(i).arg(errno)));
            flood.push_back(fd);
        }
        QVERIFY(openDescriptors(running.processId()) < 100);

        running.write("add Survived the flood\n");
        QCOMPARE(waitForLine(running, "saved"), QByteArray("saved 1"));
        const auto file = [&] {
            QFile day(root.filePath(u"data/Wendle/today.json"_s));
            return day.open(QIODevice::ReadOnly) ? decodeDayFile(day.readAll())
                                                 : std::optional<DayFile>();
        }();
        QVERIFY(file);
        QVERIFY(std::any_of(file->items.cbegin(), file->items.cend(), [](const TodoItem& item) {
            return item.text == u"Survived the flood";
        }));

        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_RUNTIME_DIR"_s, folder);
        env.insert(u"XDG_DATA_HOME"_s, root.filePath(u"second"_s));
        env.insert(u"DESKTOP_STARTUP_ID"_s, u"after-the-flood"_s);
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(WENDLE_EXECUTABLE), {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(waitForLine(running, "activated"), QByteArray("activated after-the-flood"));

        int open = 0;
        for (int fd : flood) {
            open += closedByPeer(fd) ? 0 : 1;
            ::close(fd);
        }
        QVERIFY2(open <= 16, qPrintable(QString::number(open)));
        running.closeWriteChannel();
        QVERIFY(running.waitForFinished(10000));
        QCOMPARE(running.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(InstanceFloodTest)
#include "tst_instance_flood.moc"
