#include "platform/desktop_notification_center.h"
#include "support/manual_time.h"

#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace wendle;
using namespace wendle::test;
using namespace Qt::StringLiterals;

// The centre against a stand-in notification server (python3-dbusmock) on a private bus that
// the test starts itself, so no test reaches the machine's own session bus.
namespace {

const QString python = u"/usr/bin/python3"_s;
const QString serverName = u"org.freedesktop.Notifications"_s;
const QString busName = u"wendle-test-bus"_s;
constexpr int serviceWaitMs = 30000;

// No service directories: nothing on this bus is started on demand.
const char* const busConfig = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

NotificationRequest request(const QString& id, const QString& title, NotificationTrigger trigger) {
    return {id, title, u"On your list today."_s, true, trigger};
}

NotificationTrigger eightOn(QDate day) {
    return NotificationTrigger::calendarDay(day, 8);
}

// The Notify line the server logs for a request shown with the default sound.
QString notifyLine(const QString& summary, const QString& body) {
    const QString id = QStringLiteral(WENDLE_DESKTOP_ID);
    return u"Notify \"Wendle\" 0 \"%1\" \"%2\" \"%3\" [\"default\", \"Wendle\"] "
           u"{\"desktop-entry\": \"%1\", "
           u"\"sound-name\": \"message-new-instant\"} -1"_s.arg(id, summary, body);
}

} // namespace

class NotificationCenterBusTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_work;
    QProcess m_bus;
    QString m_address;
    QProcess m_server;
    QString m_log;
    int m_servers = 0;

    QDBusConnection connection() const { return QDBusConnection(busName); }

    // Stops the stand-in server and waits until the bus has let go of its name.
    bool stopServer() {
        QDBusServiceWatcher watcher(serverName, connection(),
                                    QDBusServiceWatcher::WatchForUnregistration);
        QSignalSpy unregistered(&watcher, &QDBusServiceWatcher::serviceUnregistered);
        stop(m_server);
        return !connection().interface()->isServiceRegistered(serverName) ||
               unregistered.wait(serviceWaitMs);
    }

    // Starts the stand-in server, logging to a fresh file; `capabilities` replaces its list.
    bool startServer(const QString& capabilities = {}) {
        if (!stopServer())
            return false;
        m_log = m_work.filePath(u"server-%1.log"_s.arg(++m_servers));
        QStringList args{u"-m"_s, u"dbusmock"_s, u"--template"_s, u"notification_daemon"_s,
                         u"-l"_s, m_log};
        if (!capabilities.isEmpty())
            args << u"-p"_s << u"{\"capabilities\": \"%1\"}"_s.arg(capabilities);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_address);
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QDBusServiceWatcher watcher(serverName, connection(),
                                    QDBusServiceWatcher::WatchForRegistration);
        QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);
        m_server.start(python, args);
        if (!m_server.waitForStarted())
            return false;
        return connection().interface()->isServiceRegistered(serverName) ||
               registered.wait(serviceWaitMs);
    }

    QStringList notifyCalls() const {
        QFile file(m_log);
        QStringList calls;
        if (!file.open(QIODevice::ReadOnly))
            return calls;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (const QString& line : lines) {
            const QString call = line.section(u' ', 1); // after the time stamp
            if (call.startsWith(u"Notify "))
                calls.append(call);
        }
        return calls;
    }

    // A request due at once, shown after everything handed to the server before it: the
    // server logs calls in the order they were sent.
    void flush(DesktopNotificationCenter& centre, ManualTime& time) {
        QSignalSpy finished(&centre, &DesktopNotificationCenter::deliveryFinished);
        centre.submit(request(u"flush"_s, u"Flush"_s, NotificationTrigger::interval(0)));
        time.advance(0);
        while (!finished.contains(QVariantList{u"flush"_s}))
            QVERIFY(finished.wait(serviceWaitMs));
    }

    // The stand-in server sends one of its signals, as a real one does when the user acts:
    // {name, signature, arguments...}.
    bool serverSays(const QVariantList& said) {
        QDBusMessage emit =
            QDBusMessage::createMethodCall(serverName, u"/org/freedesktop/Notifications"_s,
                                           u"org.freedesktop.DBus.Mock"_s, u"EmitSignal"_s);
        emit << QString() << said[0].toString() << said[1].toString() << QVariant(said.mid(2));
        return connection().call(emit).type() == QDBusMessage::ReplyMessage;
    }

    // Shows one notification at once; the stand-in server numbers them from 1.
    void showOne(DesktopNotificationCenter& centre, ManualTime& time, const QString& id) {
        QSignalSpy finished(&centre, &DesktopNotificationCenter::deliveryFinished);
        centre.submit(request(id, u"Call the bank"_s, NotificationTrigger::interval(0)));
        time.advance(0);
        QVERIFY(finished.wait(serviceWaitMs));
    }

    struct Centre {
        QTemporaryDir root;
        ManualTime time{QDateTime(QDate(2026, 6, 15), QTime(10, 0))};
        std::unique_ptr<DesktopNotificationCenter> centre;

        DesktopNotificationCenter& start(const QDBusConnection& bus) {
            centre.reset();
            centre = std::make_unique<DesktopNotificationCenter>(root.path(), &time, &time, bus);
            return *centre;
        }
    };

private Q_SLOTS:
    void initTestCase() {
        const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed (Debian package dbus-daemon)");
        if (QProcess::execute(python, {u"-c"_s, u"import dbusmock"_s}) != 0)
            QSKIP("python3-dbusmock is not installed for /usr/bin/python3");

        QVERIFY(m_work.isValid());
        const QString config = m_work.filePath(u"bus.conf"_s);
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString::fromUtf8(busConfig).arg(m_work.path()).toUtf8());
        file.close();

        m_bus.start(daemon, {u"--config-file="_s + config, u"--nofork"_s, u"--print-address=1"_s});
        QVERIFY(m_bus.waitForStarted());
        while (!m_bus.canReadLine())
            QVERIFY2(m_bus.waitForReadyRead(serviceWaitMs), "dbus-daemon printed no address");
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        QVERIFY(QDBusConnection::connectToBus(m_address, busName).isConnected());
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(busName);
        stop(m_server);
        stop(m_bus);
    }

    void init() { QVERIFY2(startServer(), "the stand-in notification server did not start"); }

    void dueRequestIsShownOnceWithItsHints() {
        Centre c;
        DesktopNotificationCenter& centre = c.start(connection());
        QSignalSpy finished(&centre, &DesktopNotificationCenter::deliveryFinished);
        centre.submit(request(u"arrival-1"_s, u"Call the bank"_s, eightOn(QDate(2026, 6, 17))));

        c.time.advance(QDateTime(QDate(2026, 6, 15), QTime(10, 0))
                           .msecsTo(QDateTime(QDate(2026, 6, 17), QTime(8, 0))));
        QVERIFY(finished.wait(serviceWaitMs));
        QCOMPARE(finished.first().first().toString(), u"arrival-1"_s);
        c.time.advance(2LL * 24 * 3600 * 1000);
        flush(centre, c.time);

        QCOMPARE(notifyCalls(),
                 (QStringList{notifyLine(u"Call the bank"_s, u"On your list today."_s),
                              notifyLine(u"Flush"_s, u"On your list today."_s)}));
    }

    void bodyIsEscapedForServersThatReadMarkup_data() {
        QTest::addColumn<QString>("capabilities");
        QTest::addColumn<QString>("body");
        QTest::newRow("markup") << u"body body-markup"_s << u"Milk &amp; &lt;eggs&gt;"_s;
        QTest::newRow("plain") << u"body"_s << u"Milk & <eggs>"_s;
    }
    void bodyIsEscapedForServersThatReadMarkup() {
        QFETCH(QString, capabilities);
        QFETCH(QString, body);
        QVERIFY(startServer(capabilities));
        Centre c;
        DesktopNotificationCenter& centre = c.start(connection());
        QSignalSpy finished(&centre, &DesktopNotificationCenter::deliveryFinished);
        centre.submit({u"arrival-1"_s, u"Tom & <Jerry>"_s, u"Milk & <eggs>"_s, true,
                       NotificationTrigger::interval(0)});
        c.time.advance(0);
        QVERIFY(finished.wait(serviceWaitMs));
        QCOMPARE(notifyCalls(), QStringList{notifyLine(u"Tom & <Jerry>"_s, body)});
    }

    void withoutSoundTheSoundIsSuppressed() {
        Centre c;
        DesktopNotificationCenter& centre = c.start(connection());
        QSignalSpy finished(&centre, &DesktopNotificationCenter::deliveryFinished);
        centre.submit({u"quiet"_s, u"Quiet"_s, u"Body"_s, false, NotificationTrigger::interval(0)});
        c.time.advance(0);
        QVERIFY(finished.wait(serviceWaitMs));
        const QString id = QStringLiteral(WENDLE_DESKTOP_ID);
        QCOMPARE(
            notifyCalls(),
            QStringList{u"Notify \"Wendle\" 0 \"%1\" \"Quiet\" \"Body\" [\"default\", \"Wendle\"] "
                        u"{\"desktop-entry\": \"%1\", \"suppress-sound\": True} -1"_s.arg(id)});
    }

    void withdrawnRequestSendsNothing() {
        Centre c;
        DesktopNotificationCenter& centre = c.start(connection());
        centre.submit(request(u"arrival-1"_s, u"Withdrawn"_s, eightOn(QDate(2026, 6, 16))));
        centre.submit(request(u"arrival-2"_s, u"Kept"_s, eightOn(QDate(2026, 6, 16))));
        centre.withdraw({u"arrival-1"_s});
        QSignalSpy finished(&centre, &DesktopNotificationCenter::deliveryFinished);

        c.time.advance(22LL * 3600 * 1000); // Tuesday 08:00
        QVERIFY(finished.wait(serviceWaitMs));
        flush(centre, c.time);
        QCOMPARE(notifyCalls(), (QStringList{notifyLine(u"Kept"_s, u"On your list today."_s),
                                             notifyLine(u"Flush"_s, u"On your list today."_s)}));
    }

    void pendingRequestsSurviveARestartOfTheCentre() {
        Centre c;
        c.start(connection())
            .submit(request(u"arrival-1"_s, u"Call the bank"_s, eightOn(QDate(2026, 6, 17))));
        c.centre.reset();
        c.time.advance(24LL * 3600 * 1000); // Tuesday 10:00, with no centre running

        DesktopNotificationCenter& centre = c.start(connection());
        QCOMPARE(centre.pendingRequests().size(), 1);
        QSignalSpy finished(&centre, &DesktopNotificationCenter::deliveryFinished);
        c.time.advance(22LL * 3600 * 1000); // Wednesday 08:00
        QVERIFY(finished.wait(serviceWaitMs));
        QCOMPARE(notifyCalls(),
                 QStringList{notifyLine(u"Call the bank"_s, u"On your list today."_s)});
    }

    // What came due while nothing ran is shown if it is still its day, dropped otherwise;
    // the same holds after a wake or a clock jump, when the shell re-arms the centre.
    void requestMissedWhileAwayIsShownOnlyOnItsDay_data() {
        QTest::addColumn<bool>("restart");
        QTest::addColumn<QDateTime>("back");
        QTest::addColumn<bool>("shown");
        const QDateTime sameDay(QDate(2026, 6, 16), QTime(9, 30));
        const QDateTime nextDay(QDate(2026, 6, 17), QTime(0, 5));
        QTest::newRow("restart, same day") << true << sameDay << true;
        QTest::newRow("restart, next day") << true << nextDay << false;
        QTest::newRow("wake, same day") << false << sameDay << true;
        QTest::newRow("wake, next day") << false << nextDay << false;
    }
    void requestMissedWhileAwayIsShownOnlyOnItsDay() {
        QFETCH(bool, restart);
        QFETCH(QDateTime, back);
        QFETCH(bool, shown);
        Centre c;
        c.start(connection())
            .submit(request(u"arrival-1"_s, u"Call the bank"_s, eightOn(QDate(2026, 6, 16))));
        if (restart)
            c.centre.reset();
        c.time.set(back); // nothing fires on the way
        if (restart)
            c.start(connection());
        else
            c.centre->rearm();

        QVERIFY(c.centre->pendingRequests().isEmpty());
        flush(*c.centre, c.time);
        QStringList expected{notifyLine(u"Flush"_s, u"On your list today."_s)};
        if (shown)
            expected.prepend(notifyLine(u"Call the bank"_s, u"On your list today."_s));
        QCOMPARE(notifyCalls(), expected);
    }

    // Clicking a notification opens Wendle, with the token the server sent for that click.
    void clickOnTheNotificationOpensWendle_data() {
        QTest::addColumn<QList<QVariantList>>("said");
        QTest::addColumn<QStringList>("opened");
        using Signals = QList<QVariantList>;
        const auto token = [](uint id, const QString& text) {
            return QVariantList{u"ActivationToken"_s, u"us"_s, id, text};
        };
        const auto click = [](uint id) {
            return QVariantList{u"ActionInvoked"_s, u"us"_s, id, u"default"_s};
        };
        const QVariantList dismissFirst{u"NotificationClosed"_s, u"uu"_s, 1u, 2u};
        QTest::newRow("with a token")
            << Signals{token(1, u"token-42"_s), click(1)} << QStringList{u"token-42"_s};
        QTest::newRow("without a token") << Signals{click(1)} << QStringList{QString()};
        QTest::newRow("another program's notification, then ours")
            << Signals{token(7, u"theirs"_s), click(7), click(2)} << QStringList{QString()};
        QTest::newRow("each once")
            << Signals{click(1), click(1), click(2)} << QStringList{QString(), QString()};
        QTest::newRow("closed before the click")
            << Signals{dismissFirst, click(1), click(2)} << QStringList{QString()};
    }
    void clickOnTheNotificationOpensWendle() {
        QFETCH(QList<QVariantList>, said);
        QFETCH(QStringList, opened);
        Centre c;
        DesktopNotificationCenter& centre = c.start(connection());
        showOne(centre, c.time, u"arrival-1"_s);
        showOne(centre, c.time, u"arrival-2"_s);
        QSignalSpy spy(&centre, &DesktopNotificationCenter::opened);
        for (const QVariantList& signal : said)
            QVERIFY(serverSays(signal));
        // The last signal is a click on one of ours: once it has come, all before it have.
        while (spy.count() < opened.size())
            QVERIFY(spy.wait(serviceWaitMs));
        QCoreApplication::processEvents();
        QStringList tokens;
        for (const QVariantList& args : std::as_const(spy))
            tokens.append(args.first().toString());
        QCOMPARE(tokens, opened);
    }

    void missingServiceIsSilent() {
        QVERIFY(stopServer());
        Centre c;
        DesktopNotificationCenter& centre = c.start(connection());
        QSignalSpy finished(&centre, &DesktopNotificationCenter::deliveryFinished);
        centre.submit(
            request(u"arrival-1"_s, u"Nobody listens"_s, NotificationTrigger::interval(0)));
        c.time.advance(0);
        QVERIFY(finished.wait(serviceWaitMs));
        QVERIFY(centre.pendingRequests().isEmpty());

        // A server that starts later is not sent what was already due.
        QVERIFY(startServer());
        flush(centre, c.time);
        QCOMPARE(notifyCalls(), QStringList{notifyLine(u"Flush"_s, u"On your list today."_s)});
    }
};

QTEST_GUILESS_MAIN(NotificationCenterBusTest)
#include "tst_notification_center_bus.moc"
