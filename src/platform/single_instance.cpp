#include "platform/single_instance.h"

#include "platform/line_connection.h"
#include "platform/local_socket.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
constexpr int connectTimeoutMs = 1000;
// The running instance listens once its window is up, which can take seconds with years of
// archive on a slow machine; a later launch waits for it as long as it holds the lock.
constexpr int handOverPatienceMs = 15000;
constexpr int retryPauseMs = 100;
constexpr int fdShortagePauseMs = 1000;
constexpr int listenBacklog = 16;
constexpr QByteArrayView activateCommand = "activate";
constexpr QByteArrayView newTaskCommand = "new-task";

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
    if (m_listenFd >= 0) {
        delete m_listening;
        ::close(m_listenFd);
        // Still ours: the lock is released only below.
        ::unlink(QFile::encodeName(m_socketPath).constData());
    }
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
    sockaddr_un address;
    if (m_lockFd < 0 || m_listenFd >= 0 || !local_socket::toAddress(m_socketPath, address))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    // A socket file left by an instance that was killed; with the lock held it can be no one
    // else's.
    ::unlink(address.sun_path);
    // Only the user may reach it: bind gives the file the socket's own mode, less the umask.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0 ||
        ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return;
    }
    if (::listen(fd, listenBacklog) != 0) {
        ::close(fd);
        ::unlink(address.sun_path);
        return;
    }
    m_listenFd = fd;
    m_listening = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listening, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
}

void SingleInstance::acceptConnections() {
    while (true) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0)
            new LineConnection(
                fd, [this](QByteArrayView line) { handleLine(line); }, this);
        else if (errno == EMFILE || errno == ENFILE) {
            // The waiting connection stays queued and would wake the notifier at once, again and
            // again; try once more after a pause instead.
            m_listening->setEnabled(false);
            QTimer::singleShot(fdShortagePauseMs, m_listening,
                               [notifier = m_listening] { notifier->setEnabled(true); });
            return;
        } else if (errno != EINTR && errno != ECONNABORTED)
            return;
    }
}

void SingleInstance::handleLine(QByteArrayView line) {
    const QByteArrayView text = line.trimmed();
    const qsizetype space = text.indexOf(' ');
    const QByteArrayView command = space < 0 ? text : text.first(space);
    const QString token =
        space < 0 ? QString() : QString::fromUtf8(text.sliced(space + 1).trimmed());
    if (command == newTaskCommand)
        Q_EMIT newTaskRequested(token);
    else if (command == activateCommand)
        Q_EMIT activationRequested(token);
}

bool SingleInstance::wantsNewTask(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--new-task") == 0)
            return true;
    }
    return false;
}

bool SingleInstance::activatePrimary(const QString& token, bool newTask) {
    sockaddr_un address;
    if (!local_socket::toAddress(m_socketPath, address))
        return false;
    const QByteArray line =
        (newTask ? newTaskCommand : activateCommand).toByteArray() + ' ' + token.toUtf8() + '\n';
    // The first instance holds the lock a while before it listens.
    const QDeadlineTimer patience(handOverPatienceMs);
    while (true) {
        if (local_socket::sendOnce(address, line, connectTimeoutMs))
            return true;
        if (patience.hasExpired() || !lockIsHeld(m_lockPath))
            return false;
        QThread::msleep(retryPauseMs);
    }
}

} // namespace wendle
