// On a real X server (the test run's Xvfb): another client holds Ctrl+Alt+T, as Ubuntu and
// Cinnamon bind it to the terminal. Wendle says so above its entry field, its dialog picks
// another key, and that key, pressed with xdotool while the other client's window has the
// keyboard focus, brings Wendle forward with the entry field focused.
#include "app/app_delegate.h"
#include "app/login_item.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "app/single_key_edit.h"
#include "state/notice_board.h"
#include "state/selection_model.h"
#include "state/uistate.h"
#include "support/manual_time.h"
#include "support/real_desktop.h"
#include "support/xdotool_display.h"
#include "views/common/text_block.h"
#include "views/common/text_button.h"
#include "views/today/composer.h"
#include "views/today/content_view.h"
#include "views/today/notice_bar.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// The other application: test_key_holder, holding Ctrl+Alt+T, with a window of its own.
class OtherApplication {
public:
    OtherApplication() {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(TEST_KEY_HOLDER), {u"t"_s, u"12"_s}); // Control | Mod1
    }
    ~OtherApplication() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    // Waits for one line of answer.
    QByteArray answer() {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return {};
        }
        return m_process.readLine().trimmed();
    }
    QByteArray ask(const QByteArray& command) {
        m_process.write(command + '\n');
        return answer();
    }

private:
    QProcess m_process;
};

} // namespace

class QuickAddKeyDesktopTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldSayTheKeyIsTakenAndBringWendleForwardWithTheChosenOne() {
        // GIVEN another application holding Ctrl+Alt+T, and Wendle starting
        OtherApplication other;
        QCOMPARE(other.answer(), QByteArray("ready"));
        QTemporaryDir dir;
        QSettings prefs(dir.filePath(u"Wendle.conf"_s), QSettings::IniFormat);
        ManualTime time(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
        AppServices services;
        services.prefs = &prefs;
        services.dataRoot = dir.filePath(u"data"_s);
        services.clock = &time;
        services.scheduler = &time;
        DesktopServices desktop;
        provideRealDesktop(services, desktop);
        AppDelegate delegate(services);
        ContentView* view = nullptr;
        delegate.setContentFactory([&](AppDelegate& d) {
            ViewContext context{&d.store(), &d.ui(), &d.sel(), &time, &prefs, [] { return true; }};
            context.notices = &d.notices();
            view = new ContentView(context);
            QObject::connect(&d, &AppDelegate::focusAddRequested, view, &ContentView::focusAdd);
            return view;
        });
        delegate.applicationDidFinishLaunching();
        AppMenus menus(
            delegate.menuServices(),
            std::make_unique<LoginItem>(u"io.github.wendle.Wendle"_s, u"/usr/bin/wendle"_s));
        QVERIFY(QTest::qWaitForWindowExposed(delegate.window()));

        // THEN the window says so, with a way out
        auto* notice = delegate.window()->findChild<NoticeBar*>(u"notice:quickAddKey"_s);
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->textBlock()->text(), u"Ctrl+Alt+T is used by another application."_s);

        // WHEN the user chooses another key in the dialog the notice opens
        QTest::mouseClick(notice->actionButton(), Qt::LeftButton);
        QWidget* dialog = menus.quickAddKeyDialog();
        QVERIFY(dialog && dialog->isVisible());
        auto* edit = dialog->findChild<SingleKeyEdit*>(u"quickAddKeyEdit"_s);
        QTest::keyClick(edit, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(dialog->findChild<QLabel*>(u"quickAddKeyStatus"_s)->text(),
                 u"Ctrl+Alt+K works: it brings Wendle forward from anywhere."_s);
        QCOMPARE(prefs.value(u"quickAddKey"_s).toString(), u"Ctrl+Alt+K"_s);
        QTRY_VERIFY(!delegate.window()->findChild<NoticeBar*>(u"notice:quickAddKey"_s));
        dialog->close();

        // WHEN the other application has the keyboard and the new key is pressed
        QCOMPARE(other.ask("focus"), QByteArray("focused"));
        QTRY_VERIFY(!QGuiApplication::focusWindow());
        QSignalSpy asked(&delegate, &AppDelegate::focusAddRequested);
        QCOMPARE(QProcess::execute(u"xdotool"_s, {u"key"_s, u"ctrl+alt+k"_s}), 0);

        // THEN Wendle comes forward with the entry field focused
        QVERIFY(asked.wait(10000));
        QTRY_COMPARE(QGuiApplication::focusWindow(), delegate.window()->windowHandle());
        QTRY_VERIFY(view->composer()->hasFocus());
    }
};

int main(int argc, char* argv[]) {
    if (wendle::test::missingXdotoolDisplay())
        return wendle::test::skipped;
    // The X11 grab, whatever session the test runs in; and no session bus, which libdbus would
    // otherwise start for this display and leave running.
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/wendle-test-bus");
    QApplication app(argc, argv);
    QuickAddKeyDesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quick_add_key_desktop.moc"
