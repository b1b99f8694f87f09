#include "app/main_window.h"
#include "app/window_controls.h"
#include "app/window_grips.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;
using namespace wendle;

// The offscreen platform has no window manager, so moving and resizing take the manual path.
class MainWindowTest : public QObject {
    Q_OBJECT

    MainWindow* window = nullptr;

    // Mouse events at a point on the screen, delivered through the window as the system would.
    void press(const QPoint& global) {
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, global - window->pos());
    }
    void moveTo(const QPoint& global) {
        QMouseEvent move(QEvent::MouseMove, QPointF(global - window->pos()), QPointF(global),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->windowHandle(), &move);
    }
    void release(const QPoint& global) {
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, global - window->pos());
    }

private Q_SLOTS:
    void init() {
        window = new MainWindow;
        window->setGeometry(100, 100, 300, 400);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup() { delete window; }

    // What a screen reader looks for first: a frame with the program's name.
    void shouldBeAFrameNamedWendle() {
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), u"Wendle"_s);
    }

    void shouldMoveWhenTheBackgroundIsDragged() {
        press({250, 300});
        moveTo({252, 301}); // within the drag distance: still a click
        QCOMPARE(window->pos(), QPoint(100, 100));
        moveTo({290, 340});
        moveTo({310, 360});
        release({310, 360});
        QCOMPARE(window->geometry(), QRect(160, 160, 300, 400));
    }

    void shouldStayPutForAClick() {
        press({250, 300});
        release({250, 300});
        QCOMPARE(window->pos(), QPoint(100, 100));
    }

    void shouldResizeFromEdgesDownToTheMinimum() {
        press({399, 300}); // the right edge
        moveTo({439, 300});
        release({439, 300});
        QCOMPARE(window->geometry(), QRect(100, 100, 340, 400));
        press({250, 100}); // the top edge, dragged far down: the bottom edge stays
        moveTo({250, 450});
        release({250, 450});
        QCOMPARE(window->geometry(), QRect(100, 300, 340, 200));
    }

    void shouldFindEdgesWithinTheGrip_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("edges");
        QTest::newRow("inside") << QPoint(150, 200) << 0;
        QTest::newRow("left") << QPoint(0, 200) << int(Qt::LeftEdge);
        QTest::newRow("bottom right") << QPoint(298, 398) << int(Qt::RightEdge | Qt::BottomEdge);
        QTest::newRow("just inside the top") << QPoint(150, 5) << 0;
    }
    void shouldFindEdgesWithinTheGrip() {
        QFETCH(QPoint, point);
        QTEST(int(WindowGrips::edgesAt(point, QSize(300, 400))), "edges");
    }

    void shouldMakeRoomForAControlAddedLater() {
        auto* extra = new QWidget;
        extra->setFixedSize(12, 12);
        window->controls()->addControl(extra);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(extra->mapTo(window, QPoint()), QPoint(46, 11));
        QCOMPARE(extra->size(), QSize(12, 12));
    }

    void shouldHideFromTheCloseControl() {
        auto* close = window->findChild<QAbstractButton*>(u"closeButton"_s);
        QVERIFY(close);
        QCOMPARE(close->mapTo(window, QPoint()), QPoint(10, 11));
        close->click();
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
