#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
constexpr int connectTimeoutMs = 1000;
// The running instance listens once its window is up, which can take seconds with years of
// archive on a slow machine; a later launch waits for it as long as it holds the lock.
constexpr int handOverPatienceMs = 15000;
constexpr int retryPauseMs = 100;
const QByteArray activateCommand = "activate ";
const QByteArray newTaskCommand = "new-task ";

// Whether some process holds the instance lock.
bool lockIsHeld(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}
} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent)
    , m_lockPath(folder + u"/wendle.lock"_s)
    , m_socketPath(folder + u"/wendle.socket"_s) {}

SingleInstance::~SingleInstance() {
    if (m_server)
        m_server->close();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString SingleInstance::defaultFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

QString SingleInstance::launchToken() {
    const QString wayland = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    return wayland.isEmpty() ? qEnvironmentVariable("DESKTOP_STARTUP_ID") : wayland;
}

// An advisory lock held on an open file: the kernel drops it when the process ends however it
// ends, so there is never a stale lock to judge, and taking it writes nothing to the disk.
bool SingleInstance::becomePrimary() {
    if (m_lockFd >= 0)
        return true;
    const int fd =
        ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_lockFd = fd;
    return true;
}

void SingleInstance::listen() {
    if (m_lockFd < 0 || m_server)
        return;
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    m_server->listen(m_socketPath);
}

bool SingleInstance::wantsNewTask(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--new-task") == 0)
            return true;
    }
    return false;
}

bool SingleInstance::activatePrimary(const QString& token, bool newTask) {
    // The first instance holds the lock a while before it listens.
    const QDeadlineTimer patience(handOverPatienceMs);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(connectTimeoutMs)) {
            socket.write((newTask ? newTaskCommand : activateCommand) + token.toUtf8() + '\n');
            if (socket.waitForBytesWritten(connectTimeoutMs)) {
                socket.disconnectFromServer();
                if (socket.state() != QLocalSocket::UnconnectedState)
                    socket.waitForDisconnected(connectTimeoutMs);
                return true;
            }
        }
        if (patience.hasExpired() || !lockIsHeld(m_lockPath))
            return false;
        QThread::msleep(retryPauseMs);
    }
}

void SingleInstance::onNewConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine().trimmed();
                if (line.startsWith(newTaskCommand.trimmed()))
                    Q_EMIT newTaskRequested(
                        QString::fromUtf8(line.mid(newTaskCommand.size()).trimmed()));
                else if (line.startsWith(activateCommand.trimmed()))
                    Q_EMIT activationRequested(
                        QString::fromUtf8(line.mid(activateCommand.size()).trimmed()));
            }
        });
    }
}

} // namespace wendle
