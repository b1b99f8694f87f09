#include "platform/global_hot_key.h"
#include "platform/x11_connection.h"
#include "platform/x11_key_grab.h"
#include "platform/x11_keys.h"
#include "support/xdotool_display.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

using Status = GlobalHotKey::Status;

// The X11 grab alone, whatever session the test runs in.
std::vector<std::unique_ptr<GlobalHotKey::Backend>> x11Grab() {
    std::vector<std::unique_ptr<GlobalHotKey::Backend>> backends;
    backends.push_back(std::make_unique<X11KeyGrab>(x11::connection(), false));
    return backends;
}

// Another client, on a connection of its own, holding one chord with the given lock modifiers.
class OtherClient {
public:
    OtherClient(uint32_t keysym, uint16_t modifiers)
        : m_connection(xcb_connect(nullptr, nullptr)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
        if (codes && *codes != XCB_NO_SYMBOL) {
            xcb_generic_error_t* error = xcb_request_check(
                m_connection, xcb_grab_key_checked(m_connection, 1, root, modifiers, codes[0],
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
            m_holds = !error;
            std::free(error);
        }
        std::free(codes);
        xcb_key_symbols_free(symbols);
    }
    ~OtherClient() { xcb_disconnect(m_connection); }
    bool holds() const { return m_holds; }

private:
    xcb_connection_t* m_connection;
    bool m_holds = false;
};

} // namespace

// The real key grab on an X server (the Xvfb of the test run), pressed with xdotool.
class GlobalHotKeyTest : public QObject {
    Q_OBJECT

    static void press(const QString& keys) {
        QCOMPARE(QProcess::execute(u"xdotool"_s, {u"key"_s, keys}), 0);
    }

    // Waits until the server has let go of a grab that a client held until it disconnected:
    // the server notices a disconnect in its own time, so a connection of the test's own tries
    // the same grab until it is granted, then gives it back within a round trip.
    static bool waitUntilReleased(uint32_t keysym, uint16_t modifiers) {
        xcb_connection_t* probe = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(probe)) {
            xcb_disconnect(probe);
            return false;
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(probe)).data->root;
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(probe);
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
        const xcb_keycode_t code = codes && *codes != XCB_NO_SYMBOL ? codes[0] : 0;
        std::free(codes);
        xcb_key_symbols_free(symbols);
        const bool released =
            code != 0 &&
            QTest::qWaitFor(
                [&] {
                    xcb_generic_error_t* refused = xcb_request_check(
                        probe, xcb_grab_key_checked(probe, 1, root, modifiers, code,
                                                    XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
                    const bool granted = !refused;
                    std::free(refused);
                    return granted;
                },
                10000);
        xcb_ungrab_key(probe, code, root, modifiers);
        std::free(xcb_get_input_focus_reply(probe, xcb_get_input_focus(probe), nullptr));
        xcb_disconnect(probe);
        return released;
    }

private Q_SLOTS:
    void shouldFireWhenPressedAnywhere() {
        GlobalHotKey key(x11Grab());
        key.setKey(QKeySequence(u"Ctrl+Alt+T"_s));
        QCOMPARE(key.state().status, Status::held);
        QVERIFY(!key.state().onlyInX11);
        QSignalSpy pressed(&key, &GlobalHotKey::pressed);
        press(u"ctrl+alt+t"_s);
        QVERIFY(pressed.wait(5000));
        // Other chords of the same key do nothing.
        press(u"ctrl+t"_s);
        press(u"ctrl+alt+shift+t"_s);
        press(u"ctrl+alt+t"_s);
        QVERIFY(pressed.wait(5000));
        QCOMPARE(pressed.count(), 2);
    }

    void shouldFireWithTheLockKeysOn_data() {
        QTest::addColumn<QStringList>("locks");
        QTest::newRow("Num Lock") << QStringList{u"Num_Lock"_s};
        QTest::newRow("Caps Lock") << QStringList{u"Caps_Lock"_s};
        QTest::newRow("both") << QStringList{u"Num_Lock"_s, u"Caps_Lock"_s};
    }
    void shouldFireWithTheLockKeysOn() {
        QFETCH(QStringList, locks);
        GlobalHotKey key(x11Grab());
        key.setKey(QKeySequence(u"Ctrl+Alt+T"_s));
        QSignalSpy pressed(&key, &GlobalHotKey::pressed);
        for (const QString& lock : locks)
            press(lock);
        press(u"ctrl+alt+t"_s);
        for (const QString& lock : locks)
            press(lock);
        QVERIFY(pressed.wait(5000));
    }

    void shouldFollowTheQuickAddPreferenceText() {
        GlobalHotKey key(x11Grab());
        key.setKey(QKeySequence::fromString(u"Ctrl+Shift+F5"_s));
        QSignalSpy pressed(&key, &GlobalHotKey::pressed);
        press(u"ctrl+shift+F5"_s);
        QVERIFY(pressed.wait(5000));
        key.setKey({});
        QCOMPARE(key.state().status, Status::off);
        // A second key pressed after it: once that arrives, the first had its turn.
        GlobalHotKey marker(x11Grab());
        marker.setKey(QKeySequence(u"Ctrl+Alt+M"_s));
        QSignalSpy markerPressed(&marker, &GlobalHotKey::pressed);
        press(u"ctrl+shift+F5"_s);
        press(u"ctrl+alt+m"_s);
        QVERIFY(markerPressed.wait(5000));
        QCOMPARE(pressed.count(), 1);
    }

    // A checked grab answered with BadAccess, for the plain chord or any lock-key variant.
    void shouldSayTakenWhenAnotherClientHoldsTheKey_data() {
        QTest::addColumn<uint>("lock");
        QTest::newRow("plain") << 0u;
        QTest::newRow("Caps Lock") << uint(XCB_MOD_MASK_LOCK);
        QTest::newRow("Num Lock") << uint(XCB_MOD_MASK_2);
    }
    void shouldSayTakenWhenAnotherClientHoldsTheKey() {
        QFETCH(uint, lock);
        GlobalHotKey key(x11Grab());
        QSignalSpy changed(&key, &GlobalHotKey::stateChanged);
        {
            OtherClient other('y', uint16_t(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | lock));
            QVERIFY(other.holds());
            QTest::failOnWarning(QRegularExpression(u".*"_s));
            key.setKey(QKeySequence(u"Ctrl+Alt+Y"_s));
            QCOMPARE(key.state().status, Status::taken);
            QVERIFY(changed.count() > 0);
        }
        // Once the other client is gone the key can be had, every variant of it.
        QVERIFY(waitUntilReleased('y', uint16_t(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | lock)));
        key.setKey(QKeySequence(u"Ctrl+Alt+Y"_s));
        QCOMPARE(key.state().status, Status::held);
        OtherClient late('y', uint16_t(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | lock));
        QVERIFY(!late.holds());
    }

    void shouldSayUnusableForAKeyX11CannotName() {
        GlobalHotKey key(x11Grab());
        key.setKey(QKeySequence(Qt::CTRL | Qt::Key_VolumeUp));
        QCOMPARE(key.state().status, Status::unusable);
    }
};

class KeyChordTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldMapKeysAndModifiers_data() {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<uint>("keysym");
        QTest::addColumn<uint>("modifiers");
        QTest::newRow("Ctrl+Alt+T") << u"Ctrl+Alt+T"_s << 0x74u << 0x0cu;
        QTest::newRow("Meta+Space") << u"Meta+Space"_s << 0x20u << 0x40u;
        QTest::newRow("Shift+F12") << u"Shift+F12"_s << 0xffc9u << 0x01u;
        QTest::newRow("Ctrl+7") << u"Ctrl+7"_s << 0x37u << 0x04u;
        QTest::newRow("Alt+Return") << u"Alt+Return"_s << 0xff0du << 0x08u;
    }
    void shouldMapKeysAndModifiers() {
        QFETCH(QString, sequence);
        const auto chord = x11::keyChordFor(QKeySequence::fromString(sequence)[0]);
        QVERIFY(chord);
        QTEST(uint(chord->keysym), "keysym");
        QTEST(uint(chord->modifiers), "modifiers");
    }
};

int main(int argc, char* argv[]) {
    if (wendle::test::missingXdotoolDisplay())
        return wendle::test::skipped;
    QGuiApplication app(argc, argv);
    KeyChordTest chords;
    GlobalHotKeyTest grabs;
    return QTest::qExec(&chords, argc, argv) | QTest::qExec(&grabs, argc, argv);
}

#include "tst_global_hot_key.moc"
