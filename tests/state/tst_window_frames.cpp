#include "state/window_frames.h"

#include <QTest>

using namespace wendle;

namespace {
// The bottom edge's distance from the bottom of a desktop 1000 px high: frames measured with
// y growing upwards, as some window systems do.
int bottomUp(const QRect& frame) {
    return 1000 - (frame.y() + frame.height());
}
} // namespace

// Screen coordinates grow downwards here, so "the top edge stays" means y stays.
class WindowFramesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldCollapseUpwardsAndGrowDownwards() {
        const QRect regular(50, 100, 300, 400); // top edge 900 from the bottom
        const QRect strip = frames::collapsed(regular);
        QCOMPARE(strip, QRect(50, 100, 300, 34));
        QCOMPARE(bottomUp(strip), 866);
        const QRect back = frames::expanded(strip, 400);
        QCOMPARE(back, regular);
        QCOMPARE(bottomUp(back), 500);
    }

    void shouldExpandToAtLeastTwoHundred_data() {
        QTest::addColumn<int>("expandedHeight");
        QTest::addColumn<int>("height");
        QTest::newRow("fell to 150") << 150 << 200;
        QTest::newRow("exactly 200") << 200 << 200;
        QTest::newRow("201 stays") << 201 << 201;
        QTest::newRow("600 stays") << 600 << 600;
    }
    void shouldExpandToAtLeastTwoHundred() {
        QFETCH(int, expandedHeight);
        QFETCH(int, height);
        QCOMPARE(frames::expanded(QRect(0, 80, 300, 34), expandedHeight),
                 QRect(0, 80, 300, height));
    }

    void shouldKeepTheTopEdgeWhenResized() {
        QCOMPARE(frames::resized(QRect(10, 20, 300, 400), QSize(240, 280)),
                 QRect(10, 20, 240, 280));
    }

    void shouldFitIntoTheVisibleArea_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("fitted");
        // A visible area of 1000 x 700 below a 32 px panel.
        QTest::newRow("inside stays") << QRect(100, 100, 300, 400) << QRect(100, 100, 300, 400);
        QTest::newRow("wider than the screen takes its width and left edge")
            << QRect(300, 100, 1400, 400) << QRect(0, 100, 1000, 400);
        QTest::newRow("past the right edge moves left")
            << QRect(900, 100, 300, 400) << QRect(700, 100, 300, 400);
        QTest::newRow("left of the screen moves right")
            << QRect(-50, 100, 300, 400) << QRect(0, 100, 300, 400);
        QTest::newRow("below the bottom moves up")
            << QRect(100, 600, 300, 400) << QRect(100, 332, 300, 400);
        QTest::newRow("under the panel moves down")
            << QRect(100, 0, 300, 400) << QRect(100, 32, 300, 400);
        QTest::newRow("taller than the screen takes its height and top edge")
            << QRect(100, 200, 300, 900) << QRect(100, 32, 300, 700);
    }
    void shouldFitIntoTheVisibleArea() {
        QFETCH(QRect, frame);
        QFETCH(QRect, fitted);
        QCOMPARE(frames::constrainedTo(frame, QRect(0, 32, 1000, 700)), fitted);
    }

    void shouldLeaveTheFrameWithoutAScreen() {
        QCOMPARE(frames::constrainedTo(QRect(5, 5, 300, 400), QRect()), QRect(5, 5, 300, 400));
    }
};

QTEST_GUILESS_MAIN(WindowFramesTest)
#include "tst_window_frames.moc"
