// Hover on a real X server (the Xvfb of the test run), where a popup holds the pointer while it
// is open and the window under it hears nothing of the pointer's moves: once the popup closes,
// the hover look follows the pointer, not where it was when the popup opened. The pointer and
// its buttons are driven with xdotool, as a user's hand would.
#include "app/login_item.h"
#include "app/menus.h"
#include "app/window_controls.h"
#include "support/xdotool_display.h"
#include "views/common/symbol_button.h"
#include "views/today/row_view.h"
#include "views/today/task_list_view.h"
#include "window_fixture.h"

#include <QCursor>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

class HoverAfterPopupsTest : public QObject {
    Q_OBJECT

    static RowView* row(const WindowFixture& f, const QString& text) {
        return f.view->taskList()->row(f.id(text));
    }
    static QPoint on(const QWidget* widget) {
        return widget->mapToGlobal(QPoint(widget->width() - 60, widget->height() / 2));
    }
    static bool xdotool(const QStringList& arguments) {
        return QProcess::execute(u"xdotool"_s, arguments) == 0;
    }
    static bool moveTo(const QPoint& global) {
        return xdotool({u"mousemove"_s, QString::number(global.x()), QString::number(global.y())});
    }

private Q_SLOTS:
    void shouldLeaveTheRowWhoseMenuClosedWithThePointerElsewhere_data() {
        QTest::addColumn<bool>("outside");
        QTest::newRow("pointer on the next row") << false;
        QTest::newRow("pointer outside the window") << true;
    }
    void shouldLeaveTheRowWhoseMenuClosedWithThePointerElsewhere() {
        QFETCH(bool, outside);
        WindowFixture f;
        f.start(u"A B C"_s);
        QVERIFY(QTest::qWaitForWindowExposed(f.window()));
        RowView* a = row(f, u"A"_s);
        RowView* b = row(f, u"B"_s);
        QVERIFY(moveTo(on(a)));
        QTRY_VERIFY(a->hovering());

        QVERIFY(xdotool({u"click"_s, u"3"_s}));
        QTRY_VERIFY(QApplication::activePopupWidget());
        const QPoint away = outside ? f.window()->geometry().bottomRight() + QPoint(60, 60) : on(b);
        QVERIFY(moveTo(away));
        QVERIFY(xdotool({u"key"_s, u"Escape"_s}));
        QTRY_VERIFY(!QApplication::activePopupWidget());

        QTRY_VERIFY(!a->hovering());
        QVERIFY(!a->pinButton()->isVisible());
        QTRY_COMPARE(b->hovering(), !outside);
    }

    void shouldLeaveTheControlsWhenTheMenuClosesWithThePointerOutside() {
        WindowFixture f;
        f.start(u"A"_s);
        AppMenus menus(
            f.delegate->menuServices(),
            std::make_unique<LoginItem>(u"wendle-test"_s, QCoreApplication::applicationFilePath()));
        QVERIFY(QTest::qWaitForWindowExposed(f.window()));
        QToolButton* button = menus.menuButton();
        QVERIFY(button);
        auto* close = f.window()->findChild<WindowControlButton*>(u"closeButton"_s);
        QVERIFY(moveTo(button->mapToGlobal(button->rect().center())));
        QTRY_VERIFY(close->glyphShown());
        QTRY_VERIFY(button->underMouse());

        QVERIFY(xdotool({u"click"_s, u"1"_s}));
        QTRY_VERIFY(QApplication::activePopupWidget());
        QVERIFY(moveTo(f.window()->geometry().bottomRight() + QPoint(60, 60)));
        QVERIFY(xdotool({u"key"_s, u"Escape"_s}));
        QTRY_VERIFY(!QApplication::activePopupWidget());

        QTRY_VERIFY(!close->glyphShown());
        QVERIFY(!button->underMouse());
    }
};

int main(int argc, char* argv[]) {
    if (wendle::test::missingXdotoolDisplay())
        return wendle::test::skipped;
    QApplication app(argc, argv);
    HoverAfterPopupsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hover_after_popups.moc"
