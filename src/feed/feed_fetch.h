#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace wendle {
class Scheduler;
}

namespace wendle::feed {

struct FetchResult {
    bool ok = false;
    QUrl finalUrl; // after redirects
    QByteArray body;
};

// One GET of a release feed: no redirect to a less safe scheme, a transfer that stalls for the
// timeout or is still running at the deadline fails, and the body is cut at the byte limit.
class FeedFetch : public QObject {
    Q_OBJECT

public:
    // The scheduler times the deadline.
    explicit FeedFetch(Scheduler& scheduler, QObject* parent = nullptr);

    void start(const QUrl& url);

Q_SIGNALS:
    void done(const wendle::feed::FetchResult& result);

private:
    void take(QNetworkReply* reply);
    void finish(QNetworkReply* reply, bool ok);

    Scheduler& m_scheduler;
    QNetworkAccessManager* m_network;
    QByteArray m_body;
    bool m_done = false;
};

} // namespace wendle::feed
