#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace wendle {

// Runs work on the main thread after a delay. The work is dropped when its context object is
// destroyed first, so a callback never outlives what it touches.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual void after(int ms, QObject* context, std::function<void()> work) = 0;
};

class QtScheduler final : public Scheduler {
public:
    void after(int ms, QObject* context, std::function<void()> work) override {
        QTimer::singleShot(ms, context, std::move(work));
    }
};

} // namespace wendle
