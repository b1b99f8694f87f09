#include "platform/single_instance.h"

#include "platform/instance_request.h"
#include "platform/line_connection.h"
#include "platform/local_socket.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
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
const char* const lockName = "wendle.lock";

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// Whether some process holds the instance lock.
bool lockIsHeld(const QString& path) {
    const int fd =
        ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

bool isPrivateFolder(const QString& path) {
    struct stat status {};
    return ::lstat(encoded(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

// With its parents, each private to the user (0700), as XDG folders under the home must be.
bool makeFolders(const QString& path) {
    if (::mkdir(encoded(path).constData(), 0700) == 0 || errno == EEXIST)
        return true;
    const QString parent = QFileInfo(path).path();
    if (errno != ENOENT || parent == path || !makeFolders(parent))
        return false;
    return ::mkdir(encoded(path).constData(), 0700) == 0 || errno == EEXIST;
}

bool nearDescriptorLimit(int fd) {
    rlimit limit{};
    return ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
           rlim_t(fd) + SingleInstance::descriptorReserve >= limit.rlim_cur;
}

} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent)
    , m_folder(folder)
    , m_lockPath(folder + u'/' + QLatin1StringView(lockName))
    , m_socketPath(folder + u"/wendle.socket"_s) {}

SingleInstance::~SingleInstance() {
    if (m_listenFd >= 0) {
        delete m_listening;
        ::close(m_listenFd);
        // Still ours: the lock is released only below.
        ::unlink(encoded(m_socketPath).constData());
    }
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString SingleInstance::defaultFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
        return runtime;
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(cache))
        cache = QDir::homePath() + u"/.cache"_s;
    return cache + u"/wendle"_s;
}

QString SingleInstance::launchToken() {
    const QString wayland = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    return wayland.isEmpty() ? qEnvironmentVariable("DESKTOP_STARTUP_ID") : wayland;
}

SingleInstance::Claim SingleInstance::fail(Failure::Kind kind, const QString& path, int error) {
    m_failure = {kind, path, error};
    return Claim::failed;
}

// An advisory lock held on an open file: the kernel drops it when the process ends however it
// ends, so there is never a stale lock to judge, and taking it writes nothing to the disk. The
// folder is opened once and checked, and the lock opened inside it, so neither can be swapped
// for a link in between.
SingleInstance::Claim SingleInstance::becomePrimary() {
    if (m_lockFd >= 0)
        return Claim::primary;
    makeFolders(m_folder);
    const int folder =
        ::open(encoded(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return fail(Failure::Kind::folderNotPrivate, m_folder, errno);
    struct stat status {};
    if (::fstat(folder, &status) != 0 || status.st_uid != ::geteuid() ||
        ((status.st_mode & 077) != 0 && ::fchmod(folder, 0700) != 0)) {
        ::close(folder);
        return fail(Failure::Kind::folderNotPrivate, m_folder);
    }
    const int fd = ::openat(
        folder, lockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    const int openError = errno;
    ::close(folder);
    if (fd < 0) {
        const bool inTheWay = openError == ELOOP || openError == EISDIR || openError == ENXIO;
        return fail(inTheWay ? Failure::Kind::lockNotOurs : Failure::Kind::lockNotCreated,
                    m_lockPath, openError);
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
        ::close(fd);
        return fail(Failure::Kind::lockNotOurs, m_lockPath);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int lockError = errno;
        ::close(fd);
        if (lockError == EWOULDBLOCK)
            return Claim::heldElsewhere;
        return fail(Failure::Kind::lockNotCreated, m_lockPath, lockError);
    }
    m_lockFd = fd;
    return Claim::primary;
}

void SingleInstance::listen(Scheduler& scheduler) {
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
    m_scheduler = &scheduler;
    m_listenFd = fd;
    m_listening = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listening, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
}

void SingleInstance::acceptConnections() {
    while (true) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0)
            admit(fd);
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

// Another user's process is dropped unheard. A flood of connections never holds more than a few
// descriptors: past the limit, the oldest connection is served what it sent and closed.
void SingleInstance::admit(int fd) {
    if (nearDescriptorLimit(fd) || !local_socket::peerIsThisUser(fd)) {
        ::close(fd);
        return;
    }
    m_connections.removeIf([](const QPointer<LineConnection>& c) { return !c || !c->isOpen(); });
    if (m_connections.size() >= maxConnections) {
        if (const QPointer<LineConnection> oldest = m_connections.takeFirst())
            oldest->finish();
    }
    m_connections.append(new LineConnection(
        fd, [this](QByteArrayView line) { handleLine(line); }, *m_scheduler, this));
}

void SingleInstance::handleLine(QByteArrayView line) {
    const std::optional<InstanceRequest> request = parseInstanceRequest(line);
    if (!request)
        return;
    if (request->kind == InstanceRequest::Kind::newTask)
        Q_EMIT newTaskRequested(request->token);
    else
        Q_EMIT activationRequested(request->token);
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
    if (!local_socket::toAddress(m_socketPath, address)) {
        fail(Failure::Kind::noAnswer, m_socketPath, ENAMETOOLONG);
        return false;
    }
    const QByteArray line = instanceRequestLine(
        {newTask ? InstanceRequest::Kind::newTask : InstanceRequest::Kind::activate, token});
    // The first instance holds the lock a while before it listens.
    const QDeadlineTimer patience(handOverPatienceMs);
    while (true) {
        if (local_socket::sendOnce(address, line, connectTimeoutMs))
            return true;
        if (patience.hasExpired() || !lockIsHeld(m_lockPath)) {
            fail(Failure::Kind::noAnswer, m_socketPath);
            return false;
        }
        QThread::msleep(retryPauseMs);
    }
}

} // namespace wendle
