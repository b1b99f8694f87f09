#pragma once

#include "platform/clock.h"
#include "platform/scheduler.h"

namespace wendle::bench {

// Midday on the day the synthetic day files belong to, and no delayed work: the store's
// storage costs are measured without its timers.
class FixedClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 6, 15), QTime(12, 0)); }
};

class NoScheduler final : public Scheduler {
public:
    void after(int, QObject*, std::function<void()>) override {}
};

} // namespace wendle::bench
