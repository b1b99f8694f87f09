#include "platform/global_hot_key.h"
#include "platform/x11_keys.h"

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

// The real key grab on an X server (the Xvfb of the test run), pressed with xdotool.
class GlobalHotKeyTest : public QObject {
    Q_OBJECT

    static void press(const QString& keys) {
        QCOMPARE(QProcess::execute(u"xdotool"_s, {u"key"_s, keys}), 0);
    }

    // Waits until the server has let go of a grab that a client held until it disconnected:
    // the server notices a disconnect in its own time, so a connection of the test's own tries
    // the same grab until it is granted, then gives it back within a round trip.
    static bool waitUntilReleased(xcb_keycode_t code, uint16_t modifiers) {
        xcb_connection_t* probe = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(probe)) {
            xcb_disconnect(probe);
            return false;
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(probe)).data->root;
        const bool released = QTest::qWaitFor(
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
        GlobalHotKey key;
        QVERIFY(key.registerKey(QKeySequence(u"Ctrl+Alt+T"_s)));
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
        GlobalHotKey key;
        QVERIFY(key.registerKey(QKeySequence(u"Ctrl+Alt+T"_s)));
        QSignalSpy pressed(&key, &GlobalHotKey::pressed);
        for (const QString& lock : locks)
            press(lock);
        press(u"ctrl+alt+t"_s);
        for (const QString& lock : locks)
            press(lock);
        QVERIFY(pressed.wait(5000));
    }

    void shouldFollowTheQuickAddPreferenceText() {
        GlobalHotKey key;
        QVERIFY(key.registerKey(QKeySequence::fromString(u"Ctrl+Shift+F5"_s)));
        QSignalSpy pressed(&key, &GlobalHotKey::pressed);
        press(u"ctrl+shift+F5"_s);
        QVERIFY(pressed.wait(5000));
        key.unregisterKey();
        // A second key pressed after it: once that arrives, the first had its turn.
        GlobalHotKey marker;
        QVERIFY(marker.registerKey(QKeySequence(u"Ctrl+Alt+M"_s)));
        QSignalSpy markerPressed(&marker, &GlobalHotKey::pressed);
        press(u"ctrl+shift+F5"_s);
        press(u"ctrl+alt+m"_s);
        QVERIFY(markerPressed.wait(5000));
        QCOMPARE(pressed.count(), 1);
    }

    void shouldFailSilentlyWhenAnotherClientHoldsTheKey() {
        // Another client, on its own connection, grabs Ctrl+Alt+Y first.
        xcb_connection_t* other = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(other));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(other);
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, 'y');
        QVERIFY(codes && *codes != XCB_NO_SYMBOL);
        const xcb_keycode_t code = codes[0];
        const uint16_t ctrlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
        QVERIFY(!xcb_request_check(other,
                                   xcb_grab_key_checked(other, 1, root, ctrlAlt, code,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));
        std::free(codes);
        xcb_key_symbols_free(symbols);

        GlobalHotKey key;
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        QVERIFY(!key.registerKey(QKeySequence(u"Ctrl+Alt+Y"_s)));
        xcb_disconnect(other);
        // Once the other client is gone the key can be had.
        QVERIFY(waitUntilReleased(code, ctrlAlt));
        QVERIFY(key.registerKey(QKeySequence(u"Ctrl+Alt+Y"_s)));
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
    if (qEnvironmentVariableIsEmpty("DISPLAY") ||
        QStandardPaths::findExecutable(u"xdotool"_s).isEmpty()) {
        std::puts("SKIP: needs an X display and xdotool");
        return 77;
    }
    QGuiApplication app(argc, argv);
    KeyChordTest chords;
    GlobalHotKeyTest grabs;
    return QTest::qExec(&chords, argc, argv) | QTest::qExec(&grabs, argc, argv);
}

#include "tst_global_hot_key.moc"
