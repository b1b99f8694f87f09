#include "platform/global_hot_key.h"
#include "platform/portal_shortcuts.h"
#include "private_bus.h"

#include <QDBusAbstractInterface>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

const QString portal = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString shortcuts = u"org.freedesktop.portal.GlobalShortcuts"_s;

// The mock's own announcement of each call it answers.
class MockCalls : public QDBusAbstractInterface {
    Q_OBJECT

public:
    explicit MockCalls(const QDBusConnection& bus)
        : QDBusAbstractInterface(portal, portalPath, "org.freedesktop.DBus.Mock", bus, nullptr) {}

Q_SIGNALS:
    void MethodCalled(const QString& name, const QVariantList& args);
};

} // namespace

// The portal's global shortcuts on a session without X11, against a dbusmock portal that answers
// the way xdg-desktop-portal does: CreateSession's Response on the request object named after
// the caller and its token.
class PortalShortcutsTest : public QObject {
    Q_OBJECT

    PrivateBus bus;

    QDBusMessage mockCall(const QString& method, const QVariantList& args) {
        QDBusMessage call = QDBusMessage::createMethodCall(portal, portalPath,
                                                           u"org.freedesktop.DBus.Mock"_s, method);
        call.setArguments(args);
        return bus.connection().call(call);
    }

private Q_SLOTS:
    void initTestCase() {
        if (!PrivateBus::toolsPresent())
            QSKIP("dbus-daemon or /usr/bin/python3 is missing");
        QVERIFY(!bus.start().isEmpty());
        QVERIFY(bus.startMock({portal, portalPath, shortcuts}, portal, false));
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    }

    void shouldTriggerAsCtrlAltLetter() {
        QCOMPARE(PortalShortcuts::triggerText(QKeySequence(u"Ctrl+Alt+T"_s)[0]), u"CTRL+ALT+t"_s);
        QCOMPARE(PortalShortcuts::triggerText(QKeySequence(u"Meta+Shift+F5"_s)[0]),
                 u"SHIFT+LOGO+F5"_s);
    }

    void shouldBindThroughASessionAndFireOnActivation() {
        // The hot key takes the session bus, which is the private one here.
        const QDBusConnection session = QDBusConnection::sessionBus();
        QVERIFY(session.isConnected());
        const QString sender = session.baseService().mid(1).replace(u'.', u'_');
        const QString code =
            uR"(path = '/org/freedesktop/portal/desktop/request/%1/' + args[0]['handle_token']
session = '/org/freedesktop/portal/desktop/session/%1/' + args[0]['session_handle_token']
if path not in objects:
    self.AddObject(path, 'org.freedesktop.portal.Request', {}, [])
objects[path].EmitSignal('org.freedesktop.portal.Request', 'Response', 'ua{sv}',
                         [dbus.UInt32(0), {'session_handle': dbus.String(session)}])
ret = dbus.ObjectPath(path))"_s.arg(sender);
        QCOMPARE(mockCall(u"AddMethod"_s, {shortcuts, u"CreateSession"_s, u"a{sv}"_s, u"o"_s, code})
                     .type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(mockCall(u"AddMethod"_s,
                          {shortcuts, u"BindShortcuts"_s, u"oa(sa{sv})sa{sv}"_s, u"o"_s,
                           u"ret = dbus.ObjectPath('/org/freedesktop/portal/desktop/request/x')"_s})
                     .type(),
                 QDBusMessage::ReplyMessage);

        MockCalls calls(bus.connection());
        QSignalSpy called(&calls, &MockCalls::MethodCalled);
        GlobalHotKey key;
        QSignalSpy pressed(&key, &GlobalHotKey::pressed);
        QVERIFY(key.registerKey(QKeySequence(u"Ctrl+Alt+T"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(called.count() >= 2, 10000);
        QCOMPARE(called.at(0).at(0).toString(), u"CreateSession"_s);
        QCOMPARE(called.at(1).at(0).toString(), u"BindShortcuts"_s);
        const QVariantMap options =
            qdbus_cast<QVariantMap>(called.at(0).at(1).toList().value(0).value<QDBusArgument>());
        const QString sessionPath = u"/org/freedesktop/portal/desktop/session/%1/%2"_s.arg(
            sender, options.value(u"session_handle_token"_s).toString());

        // A shortcut of another session, and then ours.
        const auto activate = [&](const QString& path) {
            return mockCall(
                u"EmitSignal"_s,
                {shortcuts, u"Activated"_s, u"osta{sv}"_s,
                 QVariantList{QVariant::fromValue(QDBusObjectPath(path)), u"quick-add"_s,
                              QVariant::fromValue(qulonglong(7)), QVariantMap()}});
        };
        QCOMPARE(activate(u"/org/freedesktop/portal/desktop/session/other/s"_s).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(activate(sessionPath).type(), QDBusMessage::ReplyMessage);
        QVERIFY(pressed.wait(10000));
        QCOMPARE(pressed.count(), 1);
    }
};

int main(int argc, char* argv[]) {
    // A session without X11: the offscreen platform and the private bus as the session bus.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    PortalShortcutsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_portal_shortcuts.moc"
