/*
 * Keeps one timerfd armed and turns its cancellation into clockChanged. The notifier calls
 * onReadable, which arms the timer again before it emits. If the descriptor cannot be created,
 * there is no notifier and no signal.
 */
#include "platform/clock_jump_watcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace wendle {

ClockJumpWatcher::ClockJumpWatcher(QObject* parent)
    : QObject(parent) {
    m_fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ClockJumpWatcher::onReadable);
    arm();
}

ClockJumpWatcher::~ClockJumpWatcher() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void ClockJumpWatcher::arm() {
    // The expiry is far away; only the cancellation on a clock change matters.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    itimerspec expiry{};
    expiry.it_value.tv_sec = now.tv_sec + 365L * 24 * 3600;
    timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr);
}

void ClockJumpWatcher::onReadable() {
    quint64 expirations = 0;
    const ssize_t n = ::read(m_fd, &expirations, sizeof expirations);
    // Recorded before arm(), whose system calls may change errno. A plain expiry reads
    // successfully, so it arms the timer again without a signal.
    const bool jumped = n < 0 && errno == ECANCELED;
    if (n < 0 && errno == EAGAIN)
        return;
    arm();
    if (jumped)
        Q_EMIT clockChanged();
}

} // namespace wendle
