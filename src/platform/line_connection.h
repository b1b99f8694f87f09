#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QSocketNotifier>

#include <functional>

namespace wendle {

// A later launch's connection: gathers what it sends and passes on each whole line, then goes
// away when the peer closes, breaks or sends a line too long to be a request.
class LineConnection : public QObject {
public:
    using LineHandler = std::function<void(QByteArrayView)>;

    // Takes over fd, a connected non-blocking socket.
    LineConnection(int fd, LineHandler onLine, QObject* parent);
    ~LineConnection() override;

    // Far longer than any launch token; a peer that goes past it is dropped, not buffered.
    static constexpr qsizetype maxLineBytes = 4096;

private:
    void readAvailable();
    QList<QByteArray> takeLines();
    void drop();
    void close();

    int m_fd;
    QSocketNotifier m_notifier;
    LineHandler m_onLine;
    QByteArray m_pending;
};

} // namespace wendle
