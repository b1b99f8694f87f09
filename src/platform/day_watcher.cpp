#include "platform/day_watcher.h"

#include "platform/clock.h"
#include "platform/clock_jump_watcher.h"
#include "platform/scheduler.h"
#include "platform/sleep_watcher.h"
#include "platform/time_zone_watcher.h"

#include <QDBusConnection>

#include <algorithm>

namespace wendle {

namespace {

// The first moment of a day. Where the clock goes back at midnight (America/Havana), 00:00
// comes twice and QDate::startOfDay() may name the second one, an hour after the day began.
QDateTime firstMomentOf(QDate day) {
    QDateTime first = day.startOfDay();
    for (int minute = 0; minute < 3 * 60; ++minute) {
        const QDateTime earlier = first.addSecs(-60);
        if (earlier.date() != day)
            break;
        first = earlier;
    }
    return first;
}

} // namespace

DayWatcher::DayWatcher(Clock& clock, Scheduler& scheduler, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_scheduler(scheduler) {}

void DayWatcher::start() {
    arm();
}

void DayWatcher::watchSystem() {
    auto* jumps = new ClockJumpWatcher(this);
    connect(jumps, &ClockJumpWatcher::clockChanged, this, &DayWatcher::recheck);
    auto* sleep = new SleepWatcher(QDBusConnection::systemBus(), this);
    connect(sleep, &SleepWatcher::woke, this, &DayWatcher::recheck);
    auto* zones = new TimeZoneWatcher(QDBusConnection::systemBus(), this);
    connect(zones, &TimeZoneWatcher::timeZoneChanged, this, &DayWatcher::recheck);
}

void DayWatcher::recheck() {
    arm();
    Q_EMIT dayMayHaveChanged();
}

void DayWatcher::arm() {
    delete m_armed;
    m_armed = new QObject(this);
    const QDateTime now = m_clock.now().toLocalTime();
    m_nextMidnight = firstMomentOf(now.date().addDays(1));
    // A timer that fires a little early finds the same day and is armed again for the rest.
    const qint64 wait = std::clamp<qint64>(now.msecsTo(m_nextMidnight), 1, 26LL * 3600 * 1000);
    m_scheduler.after(int(wait), m_armed, [this] { recheck(); });
}

} // namespace wendle
