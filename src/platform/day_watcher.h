#pragma once

#include <QDateTime>
#include <QObject>

namespace wendle {

class Clock;
class Scheduler;

// Tells when the calendar day may have changed: at the next local midnight, and whenever a
// source says the clock can no longer be trusted (wake from sleep, a clock jump, a new time
// zone, the application coming to the front). There is no polling; the midnight timer is armed
// afresh after every trigger.
class DayWatcher : public QObject {
    Q_OBJECT

public:
    DayWatcher(Clock& clock, Scheduler& scheduler, QObject* parent = nullptr);

    // Arms the midnight timer.
    void start();

    // Adds the desktop's sources: clock jumps, logind's wake signal on the system bus and time
    // zone changes.
    void watchSystem();

    // Re-arms the timer and announces a possible day change.
    void recheck();

    QDateTime nextMidnight() const { return m_nextMidnight; }

Q_SIGNALS:
    void dayMayHaveChanged();

private:
    void arm();

    Clock& m_clock;
    Scheduler& m_scheduler;
    QObject* m_armed = nullptr; // owns the pending midnight callback; deleting it cancels it
    QDateTime m_nextMidnight;
};

} // namespace wendle
