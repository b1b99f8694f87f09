#include "app/app_delegate.h"
#include "app/main_window.h"
#include "platform/desktop_notification_center.h"
#include "platform/private_bus.h"
#include "state/preferences.h"
#include "support/manual_time.h"
#include "support/real_desktop.h"

#include <QApplication>
#include <QEventLoop>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

// The delegate on a session bus of the test's own. Closing hides the window only while a tray
// can bring it back; otherwise it is minimised and stays in the task switcher. The tray host is
// a status-notifier watcher's name on that bus. A click on a notification brings Wendle forward.
namespace {

const QString watcherName = u"org.kde.StatusNotifierWatcher"_s;

struct Launch {
    QTemporaryDir dir;
    QSettings prefs{dir.filePath(u"Wendle.conf"_s), QSettings::IniFormat};
    ManualTime time{QDateTime(QDate(2026, 6, 15), QTime(10, 0))};
    DesktopServices desktop;
    std::unique_ptr<AppDelegate> delegate;

    AppDelegate& start() {
        AppServices services{&prefs, dir.filePath(u"data"_s), &time, &time, nullptr};
        provideRealDesktop(services, desktop);
        delegate = std::make_unique<AppDelegate>(services);
        delegate->applicationDidFinishLaunching();
        return *delegate;
    }
};

} // namespace

class DelegateOnSessionBusTest : public QObject {
    Q_OBJECT

    PrivateBus m_bus;

    // A second connection that plays the panel's tray.
    QDBusConnection tray() const {
        return QDBusConnection::connectToBus(m_bus.address(), u"tray"_s);
    }
    bool trayAppears() { return tray().registerService(watcherName); }
    bool trayGoes() { return tray().unregisterService(watcherName); }

private Q_SLOTS:
    void initTestCase() {
        if (!PrivateBus::toolsPresent())
            QSKIP("dbus-daemon is not installed");
        QVERIFY(!m_bus.start().isEmpty());
        // Read at the process's first use of the session bus, which is the first delegate's.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
        QVERIFY(tray().isConnected());
    }

    void cleanupTestCase() { QDBusConnection::disconnectFromBus(u"tray"_s); }

    void cleanup() {
        if (tray().interface()->isServiceRegistered(watcherName))
            QVERIFY(trayGoes());
    }

    void shouldMinimiseWhileNoTrayShowsWendle() {
        Launch l;
        AppDelegate& d = l.start();
        QVERIFY(d.window()->isVisible());
        QVERIFY(!d.trayShowing());
        QVERIFY(d.window()->close() == false);
        QVERIFY(d.window()->isVisible());
        QVERIFY(d.window()->isMinimized());

        // The quick-add key still brings it forward.
        QSignalSpy focusAdd(&d, &AppDelegate::focusAddRequested);
        d.focusQuickAdd();
        QVERIFY(!d.window()->isMinimized());
        QVERIFY(d.window()->isVisible());
        QCOMPARE(focusAdd.count(), 1);
    }

    void shouldHideOnceATrayAppears() {
        Launch l;
        AppDelegate& d = l.start();
        QVERIFY(trayAppears());
        QTRY_VERIFY_WITH_TIMEOUT(d.trayShowing(), 10000);
        QVERIFY(d.window()->close());
        QVERIFY(!d.window()->isVisible());
        d.focusQuickAdd();
        QVERIFY(d.window()->isVisible());
    }

    void shouldBringAHiddenWindowBackMinimisedWhenTheTrayGoes() {
        QVERIFY(trayAppears());
        Launch l;
        AppDelegate& d = l.start();
        QTRY_VERIFY_WITH_TIMEOUT(d.trayShowing(), 10000);
        QVERIFY(d.window()->close());
        QVERIFY(!d.window()->isVisible());

        QVERIFY(trayGoes());
        QTRY_VERIFY_WITH_TIMEOUT(d.window()->isVisible(), 10000);
        QVERIFY(d.window()->isMinimized());
        QVERIFY(!d.trayShowing());
        QVERIFY(!d.window()->close());
        QVERIFY(d.window()->isVisible());
    }

    void shouldComeForwardWhenANotificationIsClicked() {
        if (!m_bus.startMock({u"--template"_s, u"notification_daemon"_s},
                             u"org.freedesktop.Notifications"_s, false))
            QFAIL("the stand-in notification server did not start");
        Launch l;
        l.prefs.setValue(preferences::testArrival, u"Try the notification"_s);
        AppDelegate& d = l.start();
        QSignalSpy shown(&d.notifications(), &DesktopNotificationCenter::deliveryFinished);
        l.time.advance(5000);
        QVERIFY(shown.wait(10000));
        d.window()->showMinimized();
        QSignalSpy focusAdd(&d, &AppDelegate::focusAddRequested);

        // The stand-in server numbers its notifications from 1; this one is the first.
        QDBusMessage click = QDBusMessage::createMethodCall(
            u"org.freedesktop.Notifications"_s, u"/org/freedesktop/Notifications"_s,
            u"org.freedesktop.DBus.Mock"_s, u"EmitSignal"_s);
        click << QString() << u"ActionInvoked"_s << u"us"_s
              << QVariant(QVariantList{1u, u"default"_s});
        QCOMPARE(tray().call(click).type(), QDBusMessage::ReplyMessage);
        QVERIFY(focusAdd.wait(10000));
        QVERIFY(d.window()->isVisible());
        QVERIFY(!d.window()->isMinimized());
    }

    // Quitting closes every window first; a window that refused would stop the quit, and
    // a session's logout with it.
    void shouldNeverHoldUpQuitting() {
        Launch l;
        AppDelegate& d = l.start();
        QVERIFY(!d.trayShowing());
        // What the quit command and a session's end both come to. The application's own loop
        // is not running here, so the event is sent the way a session manager's "die" is.
        QTimer::singleShot(0, &d, [] {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        });
        // A quit that goes through ends every running loop with 0; a refused one leaves this
        // one to its deadline. Nothing may wait on an event loop after this: the last test.
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
        QVERIFY(!d.window()->isVisible());
    }
};

QTEST_MAIN(DelegateOnSessionBusTest)
#include "tst_delegate_on_session_bus.moc"
