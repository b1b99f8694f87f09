#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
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
// Far longer than any launch token; a peer that goes past it is dropped, not buffered.
constexpr qsizetype maxLineBytes = 4096;
// Reading yields to the event loop after this much, so a chatty peer cannot hold up the window.
constexpr qsizetype readBudgetBytes = 64 * 1024;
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

// False when the path does not fit, rather than let the kernel reach a cut-short name.
bool toAddress(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

bool waitUntilWritable(int fd, const QDeadlineTimer& deadline) {
    pollfd entry{fd, POLLOUT, 0};
    while (true) {
        const int ready = ::poll(&entry, 1, int(deadline.remainingTime()));
        if (ready > 0)
            return (entry.revents & POLLOUT) != 0 && (entry.revents & (POLLERR | POLLHUP)) == 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool connectTo(int fd, const sockaddr_un& address, const QDeadlineTimer& deadline) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return true;
    // A full backlog (EAGAIN) or no listener yet fails now; the caller tries again.
    if (errno != EINPROGRESS && errno != EINTR)
        return false;
    if (!waitUntilWritable(fd, deadline))
        return false;
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool writeAll(int fd, QByteArrayView data, const QDeadlineTimer& deadline) {
    while (!data.isEmpty()) {
        // No SIGPIPE when the running instance drops the connection.
        const ssize_t written = ::send(fd, data.data(), size_t(data.size()), MSG_NOSIGNAL);
        if (written > 0)
            data = data.sliced(written);
        else if (written < 0 && errno == EINTR)
            continue;
        else if (written < 0 && errno == EAGAIN && waitUntilWritable(fd, deadline))
            continue;
        else
            return false;
    }
    return true;
}

// One attempt at handing a line to the running instance.
bool sendLine(const sockaddr_un& address, QByteArrayView line) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const QDeadlineTimer deadline(connectTimeoutMs);
    const bool sent = connectTo(fd, address, deadline) && writeAll(fd, line, deadline);
    ::close(fd);
    return sent;
}

// A later launch's connection: gathers what it sends and passes on each whole line, then goes
// away when the peer closes, breaks or sends a line too long to be a request.
class LineConnection : public QObject {
public:
    using LineHandler = std::function<void(QByteArrayView)>;

    LineConnection(int fd, LineHandler onLine, QObject* parent)
        : QObject(parent)
        , m_fd(fd)
        , m_notifier(fd, QSocketNotifier::Read)
        , m_onLine(std::move(onLine)) {
        connect(&m_notifier, &QSocketNotifier::activated, this, &LineConnection::readAvailable);
    }

    ~LineConnection() override { close(); }

private:
    void readAvailable() {
        const QPointer<LineConnection> alive(this);
        char chunk[4096];
        for (qsizetype budget = readBudgetBytes; budget > 0 && m_fd >= 0;) {
            const ssize_t got = ::read(m_fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (got <= 0) {
                drop();
                return;
            }
            budget -= got;
            m_pending.append(chunk, got);
            // Taken out before any is handled: a handler may run a nested event loop that
            // reads again.
            for (const QByteArray& line : takeLines()) {
                if (line.size() > maxLineBytes) {
                    drop();
                    return;
                }
                m_onLine(line);
                if (!alive)
                    return;
            }
            if (m_pending.size() > maxLineBytes)
                drop();
        }
    }

    QList<QByteArray> takeLines() {
        QList<QByteArray> lines;
        qsizetype start = 0;
        for (qsizetype end; (end = m_pending.indexOf('\n', start)) >= 0; start = end + 1)
            lines.append(m_pending.sliced(start, end - start));
        m_pending.remove(0, start);
        return lines;
    }

    void drop() {
        close();
        deleteLater();
    }

    void close() {
        if (m_fd < 0)
            return;
        m_notifier.setEnabled(false);
        ::close(m_fd);
        m_fd = -1;
        m_pending.clear();
    }

    int m_fd;
    QSocketNotifier m_notifier;
    LineHandler m_onLine;
    QByteArray m_pending;
};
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
    if (m_lockFd < 0 || m_listenFd >= 0 || !toAddress(m_socketPath, address))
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
    if (!toAddress(m_socketPath, address))
        return false;
    const QByteArray line =
        (newTask ? newTaskCommand : activateCommand).toByteArray() + ' ' + token.toUtf8() + '\n';
    // The first instance holds the lock a while before it listens.
    const QDeadlineTimer patience(handOverPatienceMs);
    while (true) {
        if (sendLine(address, line))
            return true;
        if (patience.hasExpired() || !lockIsHeld(m_lockPath))
            return false;
        QThread::msleep(retryPauseMs);
    }
}

} // namespace wendle
