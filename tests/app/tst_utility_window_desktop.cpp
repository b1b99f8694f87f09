// The small windows on a real X server (the Xvfb of the test run), which has no window manager:
// nothing frames them, so they carry a close control of their own. A window manager is then
// announced as one that follows the EWMH does, and the control goes.
#include "app/utility_window.h"
#include "app/window_controls.h"
#include "menus_fixture.h"
#include "platform/x11_connection.h"
#include "platform/x11_window.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// What a window manager that follows the EWMH puts on the X server while it runs: a window that
// names itself under _NET_SUPPORTING_WM_CHECK, named so on the root window too.
class AnnouncedWindowManager {
public:
    AnnouncedWindowManager()
        : m_c(x11::connection()) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_root = screen->root;
        m_check = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_check, m_root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        static const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, false, sizeof name - 1, name), nullptr);
        m_atom = atom->atom;
        std::free(atom);
        for (const xcb_window_t window : {m_check, m_root})
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, window, m_atom, XCB_ATOM_WINDOW, 32, 1,
                                &m_check);
        xcb_flush(m_c);
    }
    ~AnnouncedWindowManager() {
        xcb_delete_property(m_c, m_root, m_atom);
        xcb_destroy_window(m_c, m_check);
        xcb_flush(m_c);
    }

private:
    xcb_connection_t* m_c;
    xcb_window_t m_root = 0;
    xcb_window_t m_check = 0;
    xcb_atom_t m_atom = 0;
};

} // namespace

class UtilityWindowDesktopTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldCarryACloseControlOnlyWhereNothingFramesTheWindow() {
        Menus m;
        AppMenus& menus = *m.menus;
        QVERIFY2(!x11::windowManagerRunning(), "the test run's X server has a window manager");

        // GIVEN no window manager
        for (const bool about : {false, true}) {
            about ? menus.showAbout() : menus.showShortcuts();
            QWidget* window = about ? menus.aboutDialog() : menus.shortcutsPanel();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // THEN each carries a close control at its top trailing corner, which closes it
            auto* control = window->findChild<WindowControlButton*>(u"closeControl"_s);
            QVERIFY(control && control->isVisible());
            QCOMPARE(control->geometry().topRight(),
                     QPoint(window->width() - 1 - UtilityWindow::margin, UtilityWindow::margin));
            QTest::mouseClick(control, Qt::LeftButton);
            QTRY_VERIFY(!window->isVisible());
        }

        // WHEN a window manager runs, it frames the panel: no control of its own
        AnnouncedWindowManager manager;
        QVERIFY(x11::windowManagerRunning());
        menus.showShortcuts();
        QVERIFY(QTest::qWaitForWindowExposed(menus.shortcutsPanel()));
        QVERIFY(!menus.shortcutsPanel()->findChild<QWidget*>(u"closeControl"_s)->isVisible());
    }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::puts("SKIP: needs an X display");
        return 77;
    }
    QApplication app(argc, argv);
    UtilityWindowDesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_utility_window_desktop.moc"
