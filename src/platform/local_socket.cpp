#include "platform/local_socket.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wendle::local_socket {

namespace {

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

} // namespace

bool toAddress(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

bool peerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

bool sendOnce(const sockaddr_un& address, QByteArrayView data, int timeoutMs) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    const bool sent =
        connectTo(fd, address, deadline) && peerIsThisUser(fd) && writeAll(fd, data, deadline);
    ::close(fd);
    return sent;
}

} // namespace wendle::local_socket
