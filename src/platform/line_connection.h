#pragma once

#include "platform/instance_request.h"

#include <QByteArrayView>
#include <QObject>
#include <QSocketNotifier>

#include <functional>

namespace wendle {

class Scheduler;

// A later launch's connection: gathers what it sends and passes on each whole line, then goes
// away when the peer closes, breaks, sends a line too long to be a request, or lets the idle
// time pass without completing a line.
class LineConnection : public QObject {
public:
    using LineHandler = std::function<void(QByteArrayView)>;

    // A later launch writes its line as soon as it is connected; this is for slow machines.
    static constexpr int idleTimeoutMs = 5000;

    // Takes over fd, a connected non-blocking socket.
    LineConnection(int fd, LineHandler onLine, Scheduler& scheduler, QObject* parent);
    ~LineConnection() override;

    bool isOpen() const { return m_fd >= 0; }
    // Handles what has already arrived, then closes.
    void finish();

private:
    void readAvailable();
    void armIdleTimeout();
    void drop();
    void close();

    int m_fd;
    QSocketNotifier m_notifier;
    LineHandler m_onLine;
    Scheduler& m_scheduler;
    LineSplitter m_lines;
    quint64 m_idleGeneration = 0;
};

} // namespace wendle
