#include "platform/line_connection.h"

#include <QPointer>

#include <cerrno>
#include <unistd.h>

namespace wendle {

namespace {
// Reading yields to the event loop after this much, so a chatty peer cannot hold up the window.
constexpr qsizetype readBudgetBytes = 64 * 1024;
} // namespace

LineConnection::LineConnection(int fd, LineHandler onLine, QObject* parent)
    : QObject(parent)
    , m_fd(fd)
    , m_notifier(fd, QSocketNotifier::Read)
    , m_onLine(std::move(onLine)) {
    connect(&m_notifier, &QSocketNotifier::activated, this, &LineConnection::readAvailable);
}

LineConnection::~LineConnection() {
    close();
}

void LineConnection::readAvailable() {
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

QList<QByteArray> LineConnection::takeLines() {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype end; (end = m_pending.indexOf('\n', start)) >= 0; start = end + 1)
        lines.append(m_pending.sliced(start, end - start));
    m_pending.remove(0, start);
    return lines;
}

void LineConnection::drop() {
    close();
    deleteLater();
}

void LineConnection::close() {
    if (m_fd < 0)
        return;
    m_notifier.setEnabled(false);
    ::close(m_fd);
    m_fd = -1;
    m_pending.clear();
}

} // namespace wendle
