#include "support/xdotool_display.h"
#include "window_fixture.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

// Caps Lock on a real X server (the Xvfb of the test run): Qt leaves it out of its modifiers,
// so only the X11 state of the key event tells that it is on. Keys are typed with xdotool.
class CapsLockKeysTest : public QObject {
    Q_OBJECT

    bool m_lockOn = false;

    static bool type(const QStringList& keys) {
        return QProcess::execute(u"xdotool"_s, QStringList{u"key"_s} + keys) == 0;
    }

private Q_SLOTS:
    void cleanup() {
        // The X server is shared with later tests.
        if (std::exchange(m_lockOn, false))
            type({u"Caps_Lock"_s});
    }

    void shouldIgnoreSpaceAndReturnWhileCapsLockIsOn() {
        WindowFixture f;
        f.start(u"*A B"_s);
        f.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window()));

        // Without the lock, Space from the X server ticks the selection.
        QSignalSpy stored(&f.store(), &Store::itemsChanged);
        QVERIFY(type({u"space"_s}));
        QVERIFY(stored.wait(5000));
        QVERIFY(f.item(u"A"_s).done);
        QVERIFY2(!(f.probe.lastNativeModifiers & 0x2), "Caps Lock was on before the test");

        QVERIFY(type({u"Caps_Lock"_s}));
        m_lockOn = true;
        // Escape takes any modifiers: once it has emptied the selection, the keys before it
        // have had their turn.
        QSignalSpy selection(&f.sel(), &SelectionModel::selectionChanged);
        f.probe.reached.clear();
        QVERIFY(type({u"space"_s, u"Return"_s, u"Escape"_s}));
        QVERIFY(selection.wait(5000));
        QVERIFY(f.sel().selection().isEmpty());
        QVERIFY(f.item(u"A"_s).done);
        QVERIFY(!f.sel().editingID());
        QVERIFY(f.probe.reached.contains(Qt::Key_Space));
        QVERIFY(f.probe.reached.contains(Qt::Key_Return));
        QVERIFY(f.probe.lastNativeModifiers & 0x2);
    }
};

int main(int argc, char* argv[]) {
    if (wendle::test::missingXdotoolDisplay())
        return wendle::test::skipped;
    QApplication app(argc, argv);
    CapsLockKeysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_caps_lock_keys.moc"
