#pragma once

#include <QObject>

namespace wendle {

// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the event loop, so that the quit
// path (the retry of a failed save, the window frame) also runs when the session ends.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void received();

private:
    int m_fds[2] = {-1, -1};
};

} // namespace wendle
