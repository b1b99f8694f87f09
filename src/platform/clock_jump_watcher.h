#pragma once

#include <QObject>

class QSocketNotifier;

namespace wendle {

// Announces discontinuous changes of the wall clock (set by hand or by time synchronisation),
// through a real-time timerfd that the kernel cancels when the clock is set.
class ClockJumpWatcher : public QObject {
    Q_OBJECT

public:
    explicit ClockJumpWatcher(QObject* parent = nullptr);
    ~ClockJumpWatcher() override;

    bool isActive() const { return m_fd >= 0; }

Q_SIGNALS:
    void clockChanged();

private:
    void arm();
    void onReadable();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace wendle
