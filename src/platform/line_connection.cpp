#include "platform/line_connection.h"

#include "platform/scheduler.h"

#include <QPointer>

#include <cerrno>
#include <unistd.h>

namespace wendle {

namespace {
// Reading yields to the event loop after this much, so a chatty peer cannot hold up the window.
constexpr qsizetype readBudgetBytes = 64 * 1024;
} // namespace

LineConnection::LineConnection(int fd, LineHandler onLine, Scheduler& scheduler, QObject* parent)
    : QObject(parent)
    , m_fd(fd)
    , m_notifier(fd, QSocketNotifier::Read)
    , m_onLine(std::move(onLine))
    , m_scheduler(scheduler) {
    connect(&m_notifier, &QSocketNotifier::activated, this, &LineConnection::readAvailable);
    armIdleTimeout();
}

LineConnection::~LineConnection() {
    close();
}

void LineConnection::finish() {
    const QPointer<LineConnection> alive(this);
    readAvailable();
    if (alive)
        drop();
}

// Each whole line starts the idle time again. When it runs out, what arrived meanwhile is still
// read: the window may have been too busy to take it.
void LineConnection::armIdleTimeout() {
    const quint64 generation = ++m_idleGeneration;
    m_scheduler.after(idleTimeoutMs, this, [this, generation] {
        if (generation == m_idleGeneration)
            finish();
    });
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
        // Taken out before any is handled: a handler may run a nested event loop that
        // reads again.
        const auto lines = m_lines.feed(QByteArrayView(chunk, got));
        if (!lines) {
            drop();
            return;
        }
        for (const QByteArray& line : *lines) {
            armIdleTimeout();
            m_onLine(line);
            if (!alive)
                return;
        }
    }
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
}

} // namespace wendle
