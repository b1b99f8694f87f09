#include "platform/global_hot_key.h"
#include "platform/portal_shortcuts.h"
#include "private_bus.h"
#include "support/fake_hot_key_backend.h"
#include "support/manual_time.h"

#include <QDBusAbstractInterface>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

using Status = GlobalHotKey::Status;

const QString portalName = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString shortcuts = u"org.freedesktop.portal.GlobalShortcuts"_s;
const QString mockInterface = u"org.freedesktop.DBus.Mock"_s;

// The mock's own announcement of each call it answers.
class MockCalls : public QDBusAbstractInterface {
    Q_OBJECT

public:
    explicit MockCalls(const QDBusConnection& bus)
        : QDBusAbstractInterface(portalName, portalPath, "org.freedesktop.DBus.Mock", bus,
                                 nullptr) {}

Q_SIGNALS:
    void MethodCalled(const QString& name, const QVariantList& args);
};

// Python for the mock: answers on the request object named after the caller and the token in
// the options argument, the way xdg-desktop-portal does. An empty response answers nothing.
QString answering(const QString& sender, int optionsArgument, const QString& response) {
    QString code =
        uR"(path = '/org/freedesktop/portal/desktop/request/%1/' + args[%2]['handle_token']
session = '/org/freedesktop/portal/desktop/session/%1/wendle'
if 'session_handle_token' in args[0]:
    session = '/org/freedesktop/portal/desktop/session/%1/' + args[0]['session_handle_token']
)"_s.arg(sender)
            .arg(optionsArgument);
    if (!response.isEmpty())
        code += uR"(if path not in objects:
    self.AddObject(path, 'org.freedesktop.portal.Request', {}, [])
objects[path].EmitSignal('org.freedesktop.portal.Request', 'Response', 'ua{sv}', %1)
)"_s.arg(response);
    return code + u"ret = dbus.ObjectPath(path)"_s;
}

const QString createdSession = u"[dbus.UInt32(0), {'session_handle': dbus.String(session)}]"_s;
QString boundAs(const QString& trigger) {
    return uR"([dbus.UInt32(0), {'shortcuts': dbus.Array([('quick-add', {'trigger_description': dbus.String('%1', variant_level=1)})], signature='(sa{sv})')}])"_s
        .arg(trigger);
}

std::vector<std::unique_ptr<GlobalHotKey::Backend>>
portalThen(const QDBusConnection& bus, Scheduler& scheduler, FakeHotKeyBackend** fallback) {
    std::vector<std::unique_ptr<GlobalHotKey::Backend>> backends;
    backends.push_back(std::make_unique<PortalShortcuts>(bus, scheduler));
    auto grab = std::make_unique<FakeHotKeyBackend>(GlobalHotKey::State{Status::held, {}, true});
    *fallback = grab.get();
    backends.push_back(std::move(grab));
    return backends;
}

} // namespace

// The portal's global shortcuts against a dbusmock portal on a private bus: binding, the
// trigger the desktop reports, refusal, silence, and a desktop without the portal, where the
// next way (X11 through XWayland) takes over.
class PortalShortcutsTest : public QObject {
    Q_OBJECT

    PrivateBus bus;
    ManualTime time{QDateTime(QDate(2026, 6, 15), QTime(10, 0))};

    QDBusMessage mockCall(const QString& path, const QString& method, const QVariantList& args) {
        QDBusMessage call = QDBusMessage::createMethodCall(portalName, path, mockInterface, method);
        call.setArguments(args);
        return bus.connection().call(call);
    }
    void answerWith(const QString& method, const QString& signature, int optionsArgument,
                    const QString& response) {
        QCOMPARE(mockCall(portalPath, u"AddMethod"_s,
                          {shortcuts, method, signature, u"o"_s,
                           answering(sender(), optionsArgument, response)})
                     .type(),
                 QDBusMessage::ReplyMessage);
    }
    void createAnswers(const QString& response) {
        answerWith(u"CreateSession"_s, u"a{sv}"_s, 0, response);
    }
    void bindAnswers(const QString& response) {
        answerWith(u"BindShortcuts"_s, u"oa(sa{sv})sa{sv}"_s, 3, response);
    }
    QString sender() const { return bus.connection().baseService().mid(1).replace(u'.', u'_'); }

private Q_SLOTS:
    void initTestCase() {
        if (!PrivateBus::toolsPresent())
            QSKIP("dbus-daemon or /usr/bin/python3 is missing");
        QVERIFY(!bus.start().isEmpty());
        QVERIFY(bus.startMock({portalName, portalPath, shortcuts}, portalName, false));
    }

    void shouldTriggerAsCtrlAltLetter() {
        QCOMPARE(PortalShortcuts::triggerText(QKeySequence(u"Ctrl+Alt+T"_s)[0]), u"CTRL+ALT+t"_s);
        QCOMPARE(PortalShortcuts::triggerText(QKeySequence(u"Meta+Shift+F5"_s)[0]),
                 u"SHIFT+LOGO+F5"_s);
    }

    void shouldBindWithThePreferredTriggerAndFireOnActivation() {
        createAnswers(createdSession);
        bindAnswers(boundAs(u"Ctrl+Alt+K"_s));
        MockCalls calls(bus.connection());
        QSignalSpy called(&calls, &MockCalls::MethodCalled);
        FakeHotKeyBackend* fallback = nullptr;
        GlobalHotKey key(portalThen(bus.connection(), time, &fallback));
        QSignalSpy pressed(&key, &GlobalHotKey::pressed);

        key.setKey(QKeySequence(u"Ctrl+Alt+T"_s));
        QCOMPARE(key.state().status, Status::pending);
        QTRY_COMPARE_WITH_TIMEOUT(key.state().status, Status::held, 10000);
        // The desktop chose another key and says which: that is the one to show.
        QCOMPARE(key.state().trigger, u"Ctrl+Alt+K"_s);
        QVERIFY(!key.state().onlyInX11);
        QVERIFY(fallback->grabs.isEmpty());
        QCOMPARE(called.at(0).at(0).toString(), u"CreateSession"_s);
        QCOMPARE(called.at(1).at(0).toString(), u"BindShortcuts"_s);
        const QVariantList bindArgs = called.at(1).at(1).toList();
        portal::Shortcuts asked;
        bindArgs.value(1).value<QDBusArgument>() >> asked;
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().properties.value(u"preferred_trigger"_s).toString(),
                 u"CTRL+ALT+t"_s);
        const QString session = bindArgs.value(0).value<QDBusObjectPath>().path();

        // A shortcut of another session, and then ours.
        const auto activate = [&](const QString& path) {
            return mockCall(
                portalPath, u"EmitSignal"_s,
                {shortcuts, u"Activated"_s, u"osta{sv}"_s,
                 QVariantList{QVariant::fromValue(QDBusObjectPath(path)), u"quick-add"_s,
                              QVariant::fromValue(qulonglong(7)), QVariantMap()}});
        };
        QCOMPARE(activate(u"/org/freedesktop/portal/desktop/session/other/s"_s).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(activate(session).type(), QDBusMessage::ReplyMessage);
        QVERIFY(pressed.wait(10000));
        QCOMPARE(pressed.count(), 1);
    }

    // The user declined, or the desktop would not: no fallback, the portal has spoken.
    void shouldSayRefusedWithoutFallingBack_data() {
        QTest::addColumn<QString>("create");
        QTest::addColumn<QString>("bind");
        QTest::newRow("session cancelled") << u"[dbus.UInt32(1), {}]"_s << boundAs(u"x"_s);
        QTest::newRow("binding ended") << createdSession << u"[dbus.UInt32(2), {}]"_s;
        QTest::newRow("shortcut left out")
            << createdSession
            << u"[dbus.UInt32(0), {'shortcuts': dbus.Array([], signature='(sa{sv})')}]"_s;
    }
    void shouldSayRefusedWithoutFallingBack() {
        QFETCH(QString, create);
        QFETCH(QString, bind);
        createAnswers(create);
        bindAnswers(bind);
        FakeHotKeyBackend* fallback = nullptr;
        GlobalHotKey key(portalThen(bus.connection(), time, &fallback));
        key.setKey(QKeySequence(u"Ctrl+Alt+T"_s));
        QTRY_COMPARE_WITH_TIMEOUT(key.state().status, Status::refused, 10000);
        QVERIFY(fallback->grabs.isEmpty());
    }

    // A portal that takes the request and never answers: after the deadline the key is said to
    // have no answer, and a late answer still makes it work.
    void shouldSayNoAnswerAfterTheDeadlineAndTakeALateAnswer() {
        createAnswers({});
        bindAnswers(boundAs(u"Ctrl+Alt+T"_s));
        MockCalls calls(bus.connection());
        QSignalSpy called(&calls, &MockCalls::MethodCalled);
        FakeHotKeyBackend* fallback = nullptr;
        GlobalHotKey key(portalThen(bus.connection(), time, &fallback));
        key.setKey(QKeySequence(u"Ctrl+Alt+T"_s));
        QTRY_COMPARE_WITH_TIMEOUT(called.count(), 1, 10000);
        time.advance(PortalShortcuts::answerDeadlineMs - 1);
        QCOMPARE(key.state().status, Status::pending);
        time.advance(1);
        QCOMPARE(key.state().status, Status::noAnswer);

        const QVariantMap options =
            qdbus_cast<QVariantMap>(called.at(0).at(1).toList().value(0).value<QDBusArgument>());
        const QString request = u"/org/freedesktop/portal/desktop/request/%1/%2"_s.arg(
            sender(), options.value(u"handle_token"_s).toString());
        QCOMPARE(
            mockCall(portalPath, u"AddObject"_s,
                     {request, u"org.freedesktop.portal.Request"_s, QVariantMap(), QVariantList()})
                .type(),
            QDBusMessage::ReplyMessage);
        const QString session = u"/org/freedesktop/portal/desktop/session/%1/%2"_s.arg(
            sender(), options.value(u"session_handle_token"_s).toString());
        QCOMPARE(mockCall(request, u"EmitSignal"_s,
                          {u"org.freedesktop.portal.Request"_s, u"Response"_s, u"ua{sv}"_s,
                           QVariantList{uint(0), QVariantMap{{u"session_handle"_s, session}}}})
                     .type(),
                 QDBusMessage::ReplyMessage);
        QTRY_COMPARE_WITH_TIMEOUT(key.state().status, Status::held, 10000);
        QVERIFY(fallback->grabs.isEmpty());
    }

    // No portal on the bus at all, or one without global shortcuts (GNOME before 48): on a
    // Wayland session the X11 grab takes over and works inside X11 applications only.
    void shouldFallBackWhenThePortalIsAbsent_data() {
        QTest::addColumn<bool>("portalRuns");
        QTest::newRow("no portal") << false;
        QTest::newRow("portal without global shortcuts") << true;
    }
    void shouldFallBackWhenThePortalIsAbsent() {
        QFETCH(bool, portalRuns);
        PrivateBus other;
        QVERIFY(!other.start().isEmpty());
        if (portalRuns)
            QVERIFY(other.startMock({portalName, portalPath, shortcuts}, portalName, false));
        FakeHotKeyBackend* fallback = nullptr;
        GlobalHotKey key(portalThen(other.connection(), time, &fallback));
        key.setKey(QKeySequence(u"Ctrl+Alt+T"_s));
        QTRY_COMPARE_WITH_TIMEOUT(key.state().status, Status::held, 10000);
        QVERIFY(key.state().onlyInX11);
        QCOMPARE(fallback->grabs, QList<QKeyCombination>{QKeySequence(u"Ctrl+Alt+T"_s)[0]});
        // The portal is not asked again for the next key.
        key.setKey(QKeySequence(u"Ctrl+Alt+K"_s));
        QCOMPARE(fallback->grabs.size(), 2);
        QCOMPARE(key.state().status, Status::held);
    }

    void shouldSayUnsupportedWithoutAnyWay() {
        std::vector<std::unique_ptr<GlobalHotKey::Backend>> backends;
        backends.push_back(std::make_unique<PortalShortcuts>(QDBusConnection(u"none"_s), time));
        GlobalHotKey key(std::move(backends));
        key.setKey(QKeySequence(u"Ctrl+Alt+T"_s));
        QCOMPARE(key.state().status, Status::unsupported);
        key.setKey({});
        QCOMPARE(key.state().status, Status::off);
    }
};

int main(int argc, char* argv[]) {
    // A session without X11: the offscreen platform, and the private bus given explicitly.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    PortalShortcutsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_portal_shortcuts.moc"
