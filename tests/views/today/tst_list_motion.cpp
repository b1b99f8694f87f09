#include "view_fixture.h"
#include "views/common/scroll_motion.h"
#include "views/common/spring.h"
#include "views/today/check_dot.h"
#include "views/today/row_placement.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

class ListMotionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldSlideTheTickedRowOutThenCloseTheGap();
    void shouldKeepARowUntickedInTime();
    void shouldSpringRowsToTheirNewPlaces();
    void shouldPlaceRowsAtOnceWithReducedMotion();
    void shouldScrollToTheSelectionWithTheSpring_data();
    void shouldScrollToTheSelectionWithTheSpring();
    void shouldStopScrollingWhenTheUserScrolls();
    void shouldSettleTheSpringsWhereTheyEnd_data();
    void shouldSettleTheSpringsWhereTheyEnd();
};

namespace {
RowPlacement* placement(RowView* row) {
    return row->findChild<RowPlacement*>();
}
} // namespace

void ListMotionTest::shouldSlideTheTickedRowOutThenCloseTheGap() {
    // GIVEN
    const TodoList items{task(u"Book the dentist"_s), task(u"Gym"_s)};
    ViewFixture f;
    f.start(items);
    RowView* row = f.row(items[0].id);
    // WHEN the dot is clicked
    QTest::mouseClick(row->checkDot(), Qt::LeftButton);
    f.time().advance(899);
    QVERIFY(!placement(row)->leaving());
    f.time().advance(1);
    // THEN after 0.9 s the row leaves towards the trailing side
    QVERIFY(placement(row)->leaving());
    QVERIFY(f.view->taskList()->row(items[0].id));
    f.time().advance(320);
    // and after 1.22 s it is filed and gone from the list
    QVERIFY(!f.find(u"Book the dentist"_s));
    QVERIFY(!f.view->taskList()->row(items[0].id));
    QCOMPARE(f.view->taskList()->rows().size(), 1);
    QCOMPARE(placement(f.row(items[1].id))->target().y(), 0);
    QCOMPARE(f.store().archive().first().items.first().text, u"Book the dentist"_s);
    QCOMPARE(f.view->header()->dayCount()->text(), u"1 task"_s);
}

void ListMotionTest::shouldKeepARowUntickedInTime() {
    const TodoList items{task(u"Gym"_s)};
    ViewFixture f;
    f.start(items);
    RowView* row = f.row(items[0].id);
    QTest::mouseClick(row->checkDot(), Qt::LeftButton);
    f.time().advance(500);
    QTest::mouseClick(row->checkDot(), Qt::LeftButton);
    f.time().advance(2000);
    QVERIFY(f.find(u"Gym"_s));
    QVERIFY(!placement(row)->leaving());
    QCOMPARE(placement(row)->leaveProgress(), 0.0);
}

void ListMotionTest::shouldSpringRowsToTheirNewPlaces() {
    const TodoList items{task(u"A"_s), task(u"B"_s)};
    ViewFixture f;
    f.start(items);
    RowView* b = f.row(items[1].id);
    const int before = b->y();
    f.store().addLines(u"On top !"_s, false);
    // The row starts from where it was and springs towards its new place.
    QVERIFY(placement(b)->target().y() > before);
    QCOMPARE(b->y(), before);
}

void ListMotionTest::shouldPlaceRowsAtOnceWithReducedMotion() {
    const TodoList items{task(u"A"_s), task(u"B"_s)};
    ViewFixture f;
    f.storeFixture.reduceMotion = true;
    f.start(items);
    RowView* b = f.row(items[1].id);
    f.store().addLines(u"On top !"_s, false);
    QCOMPARE(b->y(), placement(b)->target().y());
    // a tick is filed without the leave motion
    QTest::mouseClick(b->checkDot(), Qt::LeftButton);
    QCOMPARE(b->checkDot()->progress(), 1.0);
    f.time().advance(900);
    QVERIFY(!f.find(u"B"_s));
}

void ListMotionTest::shouldScrollToTheSelectionWithTheSpring_data() {
    QTest::addColumn<bool>("reduced");
    QTest::newRow("spring") << false;
    QTest::newRow("reduced motion") << true;
}

void ListMotionTest::shouldScrollToTheSelectionWithTheSpring() {
    QFETCH(bool, reduced);
    TodoList items;
    for (int i = 0; i < 40; ++i)
        items.append(task(u"Task %1"_s.arg(i)));
    ViewFixture f;
    f.storeFixture.reduceMotion = reduced;
    f.start(items);
    QScrollBar* bar = f.view->listScroll()->verticalScrollBar();
    ScrollMotion* motion = f.view->taskList()->scrollMotion();
    const int viewHeight = f.view->listScroll()->viewport()->height();
    // WHEN the keys select the last task
    f.sel->setAnchorID(items.last().id);
    f.sel->setLeadID(items.last().id);
    f.sel->setSelection({items.last().id});
    // THEN the list goes where the row's bottom meets the view's, springing there unless motion
    // is reduced
    const int end = f.view->taskList()->rowRect(39).bottom() + 1 - viewHeight;
    QCOMPARE(motion->target(), end);
    QCOMPARE(motion->running(), !reduced);
    QCOMPARE(bar->value() == end, reduced);
    if (!reduced) {
        motion->animation()->setCurrentTime(motion->animation()->duration() / 4);
        QVERIFY(bar->value() > 0 && bar->value() < end);
        motion->animation()->setCurrentTime(motion->animation()->duration());
    }
    QCOMPARE(bar->value(), end);
    QVERIFY(f.row(items.last().id));
}

void ListMotionTest::shouldStopScrollingWhenTheUserScrolls() {
    TodoList items;
    for (int i = 0; i < 40; ++i)
        items.append(task(u"Task %1"_s.arg(i)));
    ViewFixture f;
    f.start(items);
    ScrollMotion* motion = f.view->taskList()->scrollMotion();
    f.sel->setLeadID(items.last().id);
    f.sel->setSelection({items.last().id});
    QVERIFY(motion->running());
    QScrollBar* bar = f.view->listScroll()->verticalScrollBar();
    bar->setValue(17); // the wheel, say
    QVERIFY(!motion->running());
    QCOMPARE(bar->value(), 17);
}

void ListMotionTest::shouldSettleTheSpringsWhereTheyEnd_data() {
    QTest::addColumn<qreal>("response");
    QTest::addColumn<qreal>("damping");
    QTest::addColumn<qreal>("overshoot");
    QTest::newRow("list") << 0.3 << 0.8 << 0.02;
    QTest::newRow("dot") << 0.25 << 0.6 << 0.1;
}

void ListMotionTest::shouldSettleTheSpringsWhereTheyEnd() {
    QFETCH(qreal, response);
    QFETCH(qreal, damping);
    QFETCH(qreal, overshoot);
    QCOMPARE(spring::value(response, damping, 0), 0.0);
    qreal highest = 0;
    for (int ms = 0; ms <= 400; ++ms)
        highest = qMax(highest, spring::value(response, damping, ms / 1000.0));
    QVERIFY(highest > 1.0 && highest < 1.0 + overshoot);
    QVERIFY(qAbs(spring::value(response, damping, 0.4) - 1.0) < 0.003);
    const spring::Spring motion = response == 0.3 ? spring::list() : spring::dot();
    QCOMPARE(motion.curve.valueForProgress(1.0), 1.0);
    QCOMPARE(motion.curve.valueForProgress(0.0), 0.0);
}

QTEST_MAIN(ListMotionTest)
#include "tst_list_motion.moc"
