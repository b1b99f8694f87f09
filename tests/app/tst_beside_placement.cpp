#include "app/beside_placement.h"

#include <QTest>

using namespace wendle;

// Where the small windows go beside the main window on a 1280 × 800 screen whose top 30 px a
// panel takes.
class BesidePlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldGoBesideTheAnchorWhereTheScreenHasRoom_data() {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QPoint>("expected");
        const QSize panel(336, 520);
        QTest::newRow("room on the trailing side")
            << QRect(490, 200, 300, 400) << panel << false << QPoint(802, 200);
        QTest::newRow("too near the right edge: the leading side")
            << QRect(900, 200, 300, 400) << panel << false << QPoint(552, 200);
        QTest::newRow("right to left: the leading side is on the right")
            << QRect(490, 200, 300, 400) << panel << true << QPoint(142, 200);
        QTest::newRow("right to left without room on the left")
            << QRect(100, 200, 300, 400) << panel << true << QPoint(412, 200);
        QTest::newRow("near the bottom: moved up to stay on the screen")
            << QRect(100, 500, 300, 300) << panel << false << QPoint(412, 280);
        QTest::newRow("above the top edge: moved down onto the screen")
            << QRect(100, 0, 300, 34) << panel << false << QPoint(412, 30);
        QTest::newRow("no room on either side: centred")
            << QRect(300, 200, 680, 400) << panel << false << QPoint(472, 155);
        QTest::newRow("no main window: centred") << QRect() << panel << false << QPoint(472, 155);
        QTest::newRow("taller than the screen: centred")
            << QRect(100, 200, 300, 400) << QSize(336, 900) << false << QPoint(472, -35);
    }
    void shouldGoBesideTheAnchorWhereTheScreenHasRoom() {
        QFETCH(QRect, anchor);
        QFETCH(QSize, frame);
        QFETCH(bool, rightToLeft);
        QFETCH(QPoint, expected);
        const QRect area(0, 30, 1280, 770);
        QCOMPARE(besidePosition(anchor, frame, area, 12,
                                rightToLeft ? Qt::RightToLeft : Qt::LeftToRight),
                 expected);
    }
};

QTEST_APPLESS_MAIN(BesidePlacementTest)
#include "tst_beside_placement.moc"
