#include "feed/feed_fetch.h"
#include "feed/feed_rules.h"
#include "support/manual_time.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::feed;

namespace {

// Answers the request with a body it says is long, then sends it a byte at a time, when told.
class TrickleServer : public QObject {
public:
    QTcpSocket* client = nullptr;
    bool answered = false;

    TrickleServer() {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            client = m_server.nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, this, [this] {
                if (answered || !client->readAll().contains("\r\n\r\n"))
                    return;
                answered = true;
                client->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                              "Content-Length: 1000\r\n\r\n{");
            });
        });
    }
    QUrl url() const { return QUrl(u"http://127.0.0.1:%1/feed.json"_s.arg(m_server.serverPort())); }
    bool trickle() {
        QSignalSpy written(client, &QTcpSocket::bytesWritten);
        client->write(" ");
        return written.wait(5000);
    }

private:
    QTcpServer m_server;
};

} // namespace

class FeedFetchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<FetchResult>(); }

    // Each byte restarts the transfer timeout; the deadline counts from the start.
    void shouldGiveUpOnAServerThatSendsAByteNowAndThen() {
        TrickleServer server;
        test::ManualTime time(QDateTime(QDate(2026, 6, 15), QTime(9, 0), Qt::UTC));
        FeedFetch fetch(time);
        QSignalSpy done(&fetch, &FeedFetch::done);
        fetch.start(server.url());
        QTRY_VERIFY_WITH_TIMEOUT(server.answered, 10000);

        constexpr int pauseMs = 5000;
        int elapsed = 0;
        for (; elapsed + pauseMs < fetchDeadlineMs; elapsed += pauseMs) {
            time.advance(pauseMs);
            QVERIFY(server.trickle());
            QVERIFY(done.isEmpty());
        }
        time.advance(fetchDeadlineMs - elapsed);
        QCOMPARE(done.size(), 1);
        QVERIFY(!done.first().first().value<FetchResult>().ok);
    }

    void shouldLeaveAFinishedFetchAsItEnded() {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, this, [&server] {
            QTcpSocket* client = server.nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, client, [client] {
                client->readAll();
                client->write(
                    "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
                client->disconnectFromHost();
            });
        });
        test::ManualTime time(QDateTime(QDate(2026, 6, 15), QTime(9, 0), Qt::UTC));
        FeedFetch fetch(time);
        QSignalSpy done(&fetch, &FeedFetch::done);
        fetch.start(QUrl(u"http://127.0.0.1:%1/feed.json"_s.arg(server.serverPort())));
        QVERIFY(done.wait(10000));
        time.advance(fetchDeadlineMs);
        QCoreApplication::processEvents();
        QCOMPARE(done.size(), 1);
        const FetchResult result = done.first().first().value<FetchResult>();
        QVERIFY(result.ok);
        QCOMPARE(result.body, QByteArray("{}"));
    }
};

QTEST_GUILESS_MAIN(FeedFetchTest)
#include "tst_feed_fetch.moc"
