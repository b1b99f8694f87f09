#include "app/updater.h"
#include "feed/feed_rules.h"
#include "support/manual_time.h"

#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

// Answers every request on the loopback interface with one fixed body, a redirect, or nothing.
class FeedServer : public QObject {
public:
    QByteArray body;
    QByteArray redirect; // Location of a 302 instead of the body
    bool silent = false;
    int requests = 0;

    FeedServer() {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                ++requests;
                if (silent)
                    return;
                if (!redirect.isEmpty()) {
                    socket->write("HTTP/1.1 302 Found\r\nLocation: " + redirect +
                                  "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(
                    "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });
    }
    QString url(const QString& host = u"127.0.0.1"_s) const {
        return u"http://%1:%2/feed.json"_s.arg(host).arg(m_server.serverPort());
    }

private:
    QTcpServer m_server;
};

struct Check {
    QTemporaryDir dir;
    QSettings prefs{dir.filePath(u"Wendle.conf"_s), QSettings::IniFormat};
    Updater updater{prefs};

    explicit Check(const QString& feed = {}) {
        if (!feed.isEmpty())
            prefs.setValue(u"updateFeedURL"_s, feed);
        updater.setCurrentVersion(u"1.4.0"_s);
        updater.setHelperPath(QStringLiteral(WENDLE_FEED_EXECUTABLE));
    }
    UpdateAnswer run() {
        QSignalSpy answered(&updater, &Updater::answered);
        updater.check();
        if (answered.isEmpty() && !answered.wait(10000))
            return {UpdateAnswer::Kind::noFeed, u"timed out"_s, {}, {}};
        return answered.first().first().value<UpdateAnswer>();
    }
};

// A port nothing listens on.
QString closedPortUrl(const QString& scheme) {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return u"%1://127.0.0.1:%2/feed.json"_s.arg(scheme).arg(port);
}

} // namespace

class UpdaterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<UpdateAnswer>(); }

    void shouldCompareVersions_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("newer patch") << u"1.4.1"_s << u"1.4.0"_s << 1;
        QTest::newRow("numeric not textual") << u"1.10.0"_s << u"1.9.3"_s << 1;
        QTest::newRow("missing part") << u"1.4"_s << u"1.4.0"_s << 0;
        QTest::newRow("leading v") << u"v2.0"_s << u"1.9"_s << 1;
        QTest::newRow("older") << u"1.3.9"_s << u"1.4.0"_s << -1;
    }
    void shouldCompareVersions() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const int c = Updater::compareVersions(a, b);
        QCOMPARE((c > 0) - (c < 0), sign);
    }

    void shouldAnswerFromTheFeed_data() {
        QTest::addColumn<QByteArray>("feed");
        QTest::addColumn<int>("kind");
        QTest::newRow("newer")
            << QByteArray("{\"version\": \"1.5.0\", \"url\": \"https://example.org/1.5\"}")
            << int(UpdateAnswer::Kind::newer);
        QTest::newRow("same")
            << QByteArray("{\"version\": \"1.4.0\", \"url\": \"https://example.org/1.4\"}")
            << int(UpdateAnswer::Kind::upToDate);
        QTest::newRow("older")
            << QByteArray("{\"version\": \"1.3\", \"url\": \"https://example.org/1.3\"}")
            << int(UpdateAnswer::Kind::upToDate);
        QTest::newRow("not json") << QByteArray("<html>") << int(UpdateAnswer::Kind::failed);
        QTest::newRow("no version")
            << QByteArray("{\"url\": \"https://example.org\"}") << int(UpdateAnswer::Kind::failed);
        QTest::newRow("bad version")
            << QByteArray("{\"version\": \"soon\", \"url\": \"https://x.org\"}")
            << int(UpdateAnswer::Kind::failed);
        QTest::newRow("page not web")
            << QByteArray("{\"version\": \"2.0\", \"url\": \"file:///bin/sh\"}")
            << int(UpdateAnswer::Kind::failed);
    }
    void shouldAnswerFromTheFeed() {
        QFETCH(QByteArray, feed);
        QFETCH(int, kind);
        FeedServer server;
        server.body = feed;
        Check check(server.url());
        check.updater.setAllowLoopbackHttp(true);
        const UpdateAnswer answer = check.run();
        QCOMPARE(int(answer.kind), kind);
        QCOMPARE(server.requests, 1);
        if (answer.kind == UpdateAnswer::Kind::newer) {
            QCOMPARE(answer.version, u"1.5.0"_s);
            QCOMPARE(answer.page, QUrl(u"https://example.org/1.5"_s));
        }
        if (answer.kind == UpdateAnswer::Kind::failed)
            QVERIFY(!answer.reason.isEmpty());
    }

    void shouldRefusePlainHttpWithoutTheLoopbackOverride() {
        FeedServer server;
        server.body = "{\"version\": \"9.0\", \"url\": \"https://example.org\"}";
        Check check(server.url());
        const UpdateAnswer answer = check.run();
        QCOMPARE(answer.kind, UpdateAnswer::Kind::failed);
        QCOMPARE(answer.reason, u"The release feed must use https."_s);
        QCOMPARE(server.requests, 0);
        // The override covers only the loopback interface.
        Check remote(u"http://example.org/feed.json"_s);
        remote.updater.setAllowLoopbackHttp(true);
        QCOMPARE(remote.run().kind, UpdateAnswer::Kind::failed);
    }

    void shouldAllowPlainHttpOnlyToLoopbackAddresses_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https anywhere") << u"https://example.org/feed.json"_s << true;
        QTest::newRow("short IPv4 form") << u"http://127.1:8080/feed.json"_s << true;
        QTest::newRow("end of 127/8") << u"http://127.255.255.254/"_s << true;
        QTest::newRow("IPv6") << u"http://[::1]:8080/feed.json"_s << true;
        QTest::newRow("IPv4 in IPv6") << u"http://[::ffff:7f00:1]/"_s << false;
        QTest::newRow("a leading zero, read as octal by some") << u"http://127.0.8.080/"_s << false;
        QTest::newRow("a leading zero") << u"http://127.0.0.09/"_s << false;
        QTest::newRow("a zero alone") << u"http://127.0.0.0:8080/"_s << true;
        QTest::newRow("past 255") << u"http://127.0.0.256/"_s << false;
        QTest::newRow("hexadecimal, which QUrl rewrites") << u"http://0x7f.1/"_s << true;
        QTest::newRow("a zone") << u"http://[::1%25lo]/"_s << false;
        QTest::newRow("a name, not an address") << u"http://localhost/feed.json"_s << false;
        QTest::newRow("outside 127/8") << u"http://128.0.0.1/"_s << false;
        QTest::newRow("loopback-looking name") << u"http://127.0.0.1.example.org/"_s << false;
        QTest::newRow("any address") << u"http://0.0.0.0/"_s << false;
        QTest::newRow("not http") << u"ftp://127.0.0.1/feed.json"_s << false;
    }
    void shouldAllowPlainHttpOnlyToLoopbackAddresses() {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(feed::isAllowed(QUrl(url), true), allowed);
        QCOMPARE(feed::isAllowed(QUrl(url), false), url.startsWith(u"https:"));
    }

    void shouldRefuseARedirectAwayFromTheAllowedAddresses() {
        FeedServer target;
        target.body = "{\"version\": \"9.0\", \"url\": \"https://example.org\"}";
        FeedServer server;
        server.redirect = target.url(u"localhost"_s).toLatin1();
        Check check(server.url());
        check.updater.setAllowLoopbackHttp(true);
        const UpdateAnswer answer = check.run();
        QCOMPARE(answer.reason, u"The release feed must use https."_s);
        QCOMPARE(target.requests, 1);
    }

    void shouldReportAMissingHelperAsUnreachable() {
        FeedServer server;
        server.body = "{\"version\": \"9.0\", \"url\": \"https://example.org\"}";
        Check check(server.url());
        check.updater.setAllowLoopbackHttp(true);
        check.updater.setHelperPath(check.dir.filePath(u"wendle-feed"_s));
        const UpdateAnswer answer = check.run();
        QCOMPARE(answer.kind, UpdateAnswer::Kind::failed);
        QCOMPARE(answer.reason, u"The update server could not be reached."_s);
        QCOMPARE(server.requests, 0);
    }

    void shouldKillAHelperThatOutlivesItsDeadline() {
        FeedServer server;
        server.silent = true;
        Check check(server.url());
        check.updater.setAllowLoopbackHttp(true);
        test::ManualTime time(QDateTime(QDate(2026, 6, 15), QTime(9, 0), Qt::UTC));
        check.updater.setScheduler(time);
        QSignalSpy answered(&check.updater, &Updater::answered);
        check.updater.check();
        QTRY_COMPARE_WITH_TIMEOUT(server.requests, 1, 10000);
        auto* helper = check.updater.findChild<QProcess*>();
        QVERIFY(helper);
        QSignalSpy ended(helper, &QProcess::finished);

        // The helper's own deadline comes first; only a helper that hangs past it is killed.
        time.advance(feed::fetchDeadlineMs);
        QCOMPARE(time.pendingCount(), 1);
        QVERIFY(answered.isEmpty());
        time.advance(10000);
        QVERIFY(answered.wait(10000));
        QCOMPARE(answered.first().first().value<UpdateAnswer>().reason,
                 u"The update server could not be reached."_s);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(1).value<QProcess::ExitStatus>(), QProcess::CrashExit);
    }

    void shouldReportAnUnreachableServer_data() {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("http") << u"http"_s;
        QTest::newRow("https") << u"https"_s;
    }
    void shouldReportAnUnreachableServer() {
        QFETCH(QString, scheme);
        Check check(closedPortUrl(scheme));
        check.updater.setAllowLoopbackHttp(true);
        const UpdateAnswer answer = check.run();
        QCOMPARE(answer.kind, UpdateAnswer::Kind::failed);
        QCOMPARE(answer.reason, u"The update server could not be reached."_s);
    }

    void shouldLeaveUpdatesToThePackageManagerWithoutAFeed() {
        Check check;
        QVERIFY(check.updater.feedUrl().isEmpty());
        QCOMPARE(check.run().kind, UpdateAnswer::Kind::noFeed);
    }

    void shouldCheckAutomaticallyOnlyWhenAskedAndAtMostDaily() {
        FeedServer server;
        server.body = "{\"version\": \"1.4.0\", \"url\": \"https://example.org\"}";
        Check check(server.url());
        check.updater.setAllowLoopbackHttp(true);
        QWidget parent;
        const QDateTime monday(QDate(2026, 6, 15), QTime(9, 0), Qt::UTC);
        QVERIFY(!check.updater.checkAutomatically(monday, &parent));

        check.prefs.setValue(u"automaticallyCheckForUpdates"_s, true);
        QSignalSpy answered(&check.updater, &Updater::answered);
        QVERIFY(check.updater.checkAutomatically(monday, &parent));
        QVERIFY(answered.wait(10000));
        QVERIFY(!check.updater.checkAutomatically(monday.addSecs(23 * 3600), &parent));
        QVERIFY(check.updater.checkAutomatically(monday.addDays(1), &parent));
        QVERIFY(answered.wait(10000));
        QCOMPARE(server.requests, 2);
    }
};

QTEST_MAIN(UpdaterTest)
#include "tst_updater.moc"
