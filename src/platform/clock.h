#pragma once

#include <QDateTime>

namespace wendle {

// The present moment. Passed to everything that reads the time, so tests can set it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace wendle
