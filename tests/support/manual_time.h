#pragma once

#include "platform/clock.h"
#include "platform/scheduler.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace wendle::test {

// A clock that stands still until a test advances it; advancing runs the scheduled work that
// falls due, in the order of its due time (and of scheduling, for equal times).
class ManualTime final : public Clock, public Scheduler {
public:
    explicit ManualTime(QDateTime start)
        : m_now(std::move(start)) {}

    QDateTime now() const override { return m_now; }

    void after(int ms, QObject* context, std::function<void()> work) override {
        m_pending.push_back({m_now.addMSecs(ms), m_sequence++, context, std::move(work)});
    }

    // Moves the clock on by ms, firing due work at its own moment.
    void advance(qint64 ms) {
        const QDateTime target = m_now.addMSecs(ms);
        while (true) {
            auto next = nextDue(target);
            if (next == m_pending.end())
                break;
            Pending job = std::move(*next);
            m_pending.erase(next);
            if (job.due > m_now)
                m_now = job.due;
            if (job.context)
                job.work();
        }
        m_now = target;
    }

    // Sets the clock without firing anything (a clock jump).
    void set(const QDateTime& moment) { m_now = moment; }

    int pendingCount() const {
        int n = 0;
        for (const auto& p : m_pending)
            n += p.context ? 1 : 0;
        return n;
    }

private:
    struct Pending {
        QDateTime due;
        quint64 sequence;
        QPointer<QObject> context;
        std::function<void()> work;
    };

    std::vector<Pending>::iterator nextDue(const QDateTime& limit) {
        auto best = m_pending.end();
        for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
            if (it->due > limit)
                continue;
            if (best == m_pending.end() || it->due < best->due ||
                (it->due == best->due && it->sequence < best->sequence))
                best = it;
        }
        return best;
    }

    QDateTime m_now;
    quint64 m_sequence = 0;
    std::vector<Pending> m_pending;
};

} // namespace wendle::test
