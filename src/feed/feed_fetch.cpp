#include "feed/feed_fetch.h"

#include "feed/feed_rules.h"
#include "platform/scheduler.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace wendle::feed {

FeedFetch::FeedFetch(Scheduler& scheduler, QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_network(new QNetworkAccessManager(this)) {}

void FeedFetch::start(const QUrl& url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { take(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        take(reply);
        finish(reply, reply->error() == QNetworkReply::NoError);
    });
    // The reply is the context: a fetch that is done has nothing left to end.
    m_scheduler.after(fetchDeadlineMs, reply, [this, reply] { finish(reply, false); });
}

void FeedFetch::take(QNetworkReply* reply) {
    m_body += reply->read(byteLimit - m_body.size());
    // Whatever follows the limit is never read: a feed that long is not a feed.
    if (m_body.size() >= byteLimit && reply->isRunning())
        finish(reply, true);
}

void FeedFetch::finish(QNetworkReply* reply, bool ok) {
    if (m_done)
        return;
    m_done = true;
    reply->disconnect(this);
    const QUrl finalUrl = reply->url();
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
    Q_EMIT done({ok, finalUrl, ok ? m_body : QByteArray()});
}

} // namespace wendle::feed
