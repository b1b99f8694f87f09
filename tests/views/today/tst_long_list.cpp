// Today's list with thousands of tasks: only the rows in and near view are widgets, scrolling
// shows the right tasks in their places, every behaviour of a row holds for a row that came
// into view by scrolling, and the heights the list tells without rows are those rows take.
#include "language/i18n.h"
#include "view_fixture.h"
#include "views/common/inline_editor.h"
#include "views/common/symbol_button.h"
#include "views/common/view_fonts.h"
#include "views/today/check_dot.h"
#include "views/today/row_heights.h"
#include "views/today/row_placement.h"

#include <QFontMetricsF>
#include <QScrollArea>
#include <QScrollBar>

Q_DECLARE_METATYPE(wendle::TodoItem)

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

class LongListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { I18n::setLang(u"en"_s); }
    void shouldMakeRowsOnlyForWhatIsInView();
    void shouldShowTheRightTasksWhereverItIsScrolled();
    void shouldSelectHoverAndTickARowScrolledIntoView();
    void shouldEditAndDragRowsScrolledIntoView();
    void shouldKeepARowBeingEditedWhenItIsScrolledAway();
    void shouldScrollARowIntoView();
    void shouldKeepWhatIsInViewStillWhileGuessesAreMeasured();
    void shouldTellTheHeightsTheRowsTake_data();
    void shouldTellTheHeightsTheRowsTake();
};

namespace {

constexpr int manyCount = 10000;

// Tasks of varied heights: some with a note, some repeating, some long enough to wrap.
TodoList manyTasks(int count) {
    TodoList items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        TodoItem item = task(u"Task %1"_s.arg(i));
        if (i % 3 == 0)
            item.notes = {u"note of %1"_s.arg(i)};
        if (i % 5 == 0)
            item.text += u" with words enough to need a second line in the window"_s;
        item.repeats = i % 11 == 0;
        items.append(item);
    }
    return items;
}

QScrollBar* bar(const ViewFixture& f) {
    return f.view->listScroll()->verticalScrollBar();
}

void scrollTo(ViewFixture& f, int value) {
    bar(f)->setValue(value);
    QApplication::processEvents();
}

// Where a row is on screen: in the coordinates of the visible part of the list.
QRect onScreen(const ViewFixture& f, const RowView* row) {
    return QRect(row->mapTo(f.view->listScroll()->viewport(), QPoint(0, 0)), row->size());
}

// The rows that show at least in part, top to bottom.
QList<RowView*> rowsInView(const ViewFixture& f) {
    const QRect viewport = f.view->listScroll()->viewport()->rect();
    QList<RowView*> shown;
    for (RowView* row : f.view->taskList()->rows()) {
        if (row->isVisible() && onScreen(f, row).intersects(viewport))
            shown.append(row);
    }
    return shown;
}

// A row wholly in view, some way down it.
RowView* rowWellInView(const ViewFixture& f, int nth = 2) {
    return rowsInView(f).value(nth);
}

RowPlacement* placement(RowView* row) {
    return row->findChild<RowPlacement*>();
}

} // namespace

void LongListTest::shouldMakeRowsOnlyForWhatIsInView() {
    ViewFixture f;
    f.start(manyTasks(manyCount));
    TaskListView* list = f.view->taskList();
    const int viewport = f.view->listScroll()->viewport()->height();
    const auto bounded = [&] {
        // The visible part and half of it above and below, in rows of at least 20 px.
        const int most = 2 * viewport / 20 + 2;
        return list->rows().size() <= most && list->findChildren<RowView*>().size() <= most;
    };
    QCOMPARE(list->rowCount(), manyCount);
    QVERIFY(bounded());
    QCOMPARE(bar(f)->maximum(), list->contentHeight() - viewport);
    QVERIFY(list->contentHeight() > manyCount * 20);

    for (const int value : {bar(f)->maximum() / 2, bar(f)->maximum(), 0}) {
        scrollTo(f, value);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(bounded());
    }
    // Far away from the end, the rows of the end are gone again.
    QVERIFY(!list->row(f.store().items().last().id));
    QVERIFY(list->row(f.store().items().first().id));
}

void LongListTest::shouldShowTheRightTasksWhereverItIsScrolled() {
    ViewFixture f;
    f.storeFixture.reduceMotion = true;
    f.start(manyTasks(manyCount));
    TaskListView* list = f.view->taskList();
    const QRect viewport = f.view->listScroll()->viewport()->rect();
    for (const int value :
         {0, 12345, bar(f)->maximum() / 2, bar(f)->maximum() - 7, bar(f)->maximum(), 300}) {
        scrollTo(f, value);
        const QList<RowView*> shown = rowsInView(f);
        QVERIFY(!shown.isEmpty());
        // The rows cover the visible part without a gap, in the store's order.
        QVERIFY(onScreen(f, shown.first()).top() <= 0);
        QVERIFY(onScreen(f, shown.last()).bottom() >= viewport.bottom());
        int expected = list->indexOf(shown.first()->id());
        for (RowView* row : shown) {
            const int index = list->indexOf(row->id());
            QCOMPARE(index, expected++);
            QCOMPARE(row->item(), f.store().items()[index]);
            QCOMPARE(row->geometry(), list->rowRect(index));
            QCOMPARE(row->height(), row->heightForWidth(row->width()));
        }
    }
    // At the far end the last task ends the list.
    scrollTo(f, bar(f)->maximum());
    RowView* last = rowsInView(f).last();
    QCOMPARE(list->taskAt(manyCount - 1), f.store().items().last().id);
    QCOMPARE(last->id(), f.store().items().last().id);
    QCOMPARE(last->geometry().bottom() + 1, list->contentHeight());
}

void LongListTest::shouldSelectHoverAndTickARowScrolledIntoView() {
    ViewFixture f;
    f.start(manyTasks(manyCount));
    scrollTo(f, bar(f)->maximum() / 2);
    RowView* row = rowWellInView(f);
    const TaskId id = row->id();

    // a click selects it, and the selection shows
    f.click(id);
    QCOMPARE(f.sel->selection(), QSet<TaskId>{id});
    QVERIFY(row->inputs().selected);
    // hovering shows the pin as a button
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), row->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(row, &enter);
    QVERIFY(row->pinButton() && row->pinButton()->isVisible());
    // the dot ticks it: the dot springs, the row slides out and the store files it
    QTest::mouseClick(row->checkDot(), Qt::LeftButton);
    QVERIFY(f.store().items()[f.view->taskList()->indexOf(id)].done);
    QVERIFY(row->checkDot()->progress() < 1.0);
    f.time().advance(900);
    QVERIFY(placement(row)->leaving());
    f.time().advance(320);
    QCOMPARE(f.view->taskList()->indexOf(id), -1);
    QCOMPARE(f.store().archive().first().items.last().text, row->item().text);
    QCOMPARE(f.view->taskList()->rowCount(), manyCount - 1);
}

void LongListTest::shouldEditAndDragRowsScrolledIntoView() {
    ViewFixture f;
    f.start(manyTasks(manyCount));
    scrollTo(f, bar(f)->maximum() * 3 / 4);
    TaskListView* list = f.view->taskList();
    const TaskId first = rowWellInView(f, 1)->id();
    const TaskId second = rowWellInView(f, 3)->id();

    // a double click opens the title; what is typed is stored
    RowView* row = f.row(first);
    QTest::mouseDClick(row, Qt::LeftButton, {}, ViewFixture::blank(row));
    QApplication::processEvents();
    QVERIFY(row->titleEditor() && row->titleEditor()->hasFocus());
    row->titleEditor()->selectAll();
    QTest::keyClicks(row->titleEditor(), u"Renamed"_s);
    QTest::keyClick(row->titleEditor(), Qt::Key_Return);
    QCOMPARE(f.store().items()[list->indexOf(first)].text, u"Renamed"_s);

    // the menu reaches it: a note is added and typed
    QVERIFY(f.chooseFromMenu(first, u"addNoteAction"_s));
    QApplication::processEvents();
    QVERIFY(f.row(first)->noteEditor() && f.row(first)->noteEditor()->hasFocus());
    QTest::keyClicks(f.row(first)->noteEditor(), u"milk"_s);
    QTest::keyClick(f.row(first)->noteEditor(), Qt::Key_Return);
    QCOMPARE(f.store().items()[list->indexOf(first)].notes.last(), u"milk"_s);
    QVERIFY(f.chooseFromMenu(second, u"highlightAction"_s));
    QVERIFY(f.store().items()[list->indexOf(second)].highlighted);

    // dragged over the row above it, the second task moves up and the rows spring
    f.view->actions()->setDraggingID(second);
    QMimeData data;
    data.setText(u"dragged"_s);
    const int before = list->indexOf(first);
    QDragEnterEvent enterRow(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(f.row(first), &enterRow);
    QCOMPARE(list->indexOf(second), before);
    QCOMPARE(list->indexOf(first), before + 1);
    QVERIFY(placement(f.row(first))->moving());
    QCOMPARE(placement(f.row(first))->target(), list->rowRect(before + 1));
    // let go in a gap between rows still springing, it stays where the drag left it
    const QPoint gap(5, list->rowRect(before + 1).top());
    QVERIFY(ViewFixture::dropOn(list, data, Qt::MoveAction, gap));
    QVERIFY(!f.view->actions()->draggingID());
    QCOMPARE(list->indexOf(second), before);
}

void LongListTest::shouldKeepARowBeingEditedWhenItIsScrolledAway() {
    ViewFixture f;
    f.start(manyTasks(manyCount));
    TaskListView* list = f.view->taskList();
    const TaskId id = f.store().items()[1].id;
    const QPointer<RowView> row = f.row(id);
    QTest::mouseDClick(row, Qt::LeftButton, {}, ViewFixture::blank(row));
    QApplication::processEvents();
    InlineEditor* editor = row->titleEditor();
    QVERIFY(editor->hasFocus());

    scrollTo(f, bar(f)->maximum());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(list->row(id), row.data());
    QVERIFY(editor->hasFocus());
    QTest::keyClicks(editor, u"!"_s);
    QCOMPARE(f.store().items()[1].text, u"Task 1!"_s);
    QVERIFY(!list->row(f.store().items()[2].id));

    scrollTo(f, 0);
    QCOMPARE(list->row(id), row.data());
    QCOMPARE(row->geometry().top(), list->rowRect(1).top());
}

void LongListTest::shouldScrollARowIntoView() {
    ViewFixture f;
    f.storeFixture.reduceMotion = true;
    f.start(manyTasks(manyCount));
    TaskListView* list = f.view->taskList();
    const QRect viewport = f.view->listScroll()->viewport()->rect();
    // A task changed far out of view is told at its new height before it comes into view.
    TodoList items = f.store().items();
    items[3001].notes = {u"one"_s, u"two"_s, u"three"_s};
    f.store().setItems(items);
    const QRect told = list->rowRect(3001);
    for (const int index : {7000, 3001, manyCount - 1, 20, 0}) {
        const TaskId id = *list->taskAt(index);
        QVERIFY(index < 30 || !list->row(id)); // not a widget yet, far from the view
        list->scrollToRow(index);
        QApplication::processEvents();
        RowView* row = list->row(id);
        QVERIFY(row);
        QVERIFY(viewport.contains(onScreen(f, row)));
        QCOMPARE(row->geometry(), list->rowRect(index));
        if (index == 3001)
            QCOMPARE(row->height(), told.height());
    }
    QVERIFY(list->rowRect(manyCount).isEmpty());
    QVERIFY(!list->taskAt(-1));
    QCOMPARE(list->indexOf(QUuid::createUuid()), -1);
}

void LongListTest::shouldKeepWhatIsInViewStillWhileGuessesAreMeasured() {
    // GIVEN tasks in a script whose height only a layout tells, more than one change lays out
    TodoList items;
    for (int i = 0; i < 3000; ++i)
        items.append(task(u"漢字の長いタスク"_s.repeated(1 + i % 4) + QString::number(i)));
    ViewFixture f;
    f.storeFixture.reduceMotion = true;
    f.start({task(u"First"_s)});
    TaskListView* list = f.view->taskList();
    f.store().setItems(items);
    // WHEN the view jumps to the end at once and stays there while the rest is measured
    bar(f)->setValue(bar(f)->maximum());
    QApplication::sendPostedEvents();
    const QPointer<RowView> watched = rowWellInView(f);
    const QRect seen = onScreen(f, watched);
    int turns = 0;
    for (int height = -1; height != list->contentHeight() && turns < 100; ++turns) {
        height = list->contentHeight();
        QApplication::processEvents();
        // THEN nothing in view moves
        QVERIFY(watched);
        QCOMPARE(onScreen(f, watched), seen);
    }
    QVERIFY(turns > 1);
    // and the list ends up as tall as its rows, measured one by one
    int total = 0;
    for (int i = 0; i < list->rowCount(); ++i)
        total += list->rowRect(i).height();
    QCOMPARE(list->contentHeight(), total);
    QCOMPARE(onScreen(f, watched), seen);
}

void LongListTest::shouldTellTheHeightsTheRowsTake_data() {
    QTest::addColumn<TodoItem>("item");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("quick"); // told without a layout at the default width
    QTest::addColumn<int>("step");   // between the window widths tried
    const auto with = [](const QString& text, auto&& change) {
        TodoItem item = task(text);
        change(item);
        return item;
    };
    const auto plain = [](TodoItem&) {};
    QTest::newRow("one line") << with(u"Buy milk"_s, plain) << u"en"_s << true << 7;
    QTest::newRow("notes") << with(u"Shopping"_s, [](TodoItem& t) {
        t.notes = {u"milk"_s, u"eggs"_s};
    }) << u"en"_s << true << 7;
    QTest::newRow("every day") << with(u"Gym"_s, [](TodoItem& t) { t.repeats = true; }) << u"en"_s
                               << true << 7;
    QTest::newRow("weekdays, German") << with(u"Stand-up"_s, [](TodoItem& t) {
        t.repeats = true;
        t.schedule = Schedule::weekdays;
    }) << u"de"_s << true << 7;
    QTest::newRow("pinned, done, highlighted") << with(u"Pay rent"_s, [](TodoItem& t) {
        t.pinnedTop = t.done = true;
        t.highlighted = true;
    }) << u"en"_s << true << 7;
    // A pixel at a time across the widths where it goes from two lines to one.
    QTest::newRow("near the edge")
        << with(u"Task number 1 with a few words"_s, plain) << u"en"_s << true << 1;
    QTest::newRow("wraps") << with(u"Read the whole draft of the report before the meeting on "
                                   u"Thursday and send comments"_s,
                                   plain)
                           << u"en"_s << false << 7;
    QTest::newRow("long note") << with(u"Call"_s, [](TodoItem& t) {
        t.notes = {u"ask about the figures on slide four and "
                   u"the new logo they promised"_s};
    }) << u"en"_s << false << 7;
    QTest::newRow("link") << with(u"Read www.example.org"_s, plain) << u"en"_s << false << 7;
    QTest::newRow("another script") << with(u"牛乳を買う"_s, plain) << u"ja"_s << false << 7;
    QTest::newRow("accents") << with(u"Café crème à emporter"_s, plain) << u"fr"_s << true << 7;
    QTest::newRow("empty note") << with(u"A"_s, [](TodoItem& t) { t.notes = {QString()}; })
                                << u"en"_s << false << 7;
    QTest::newRow("tab") << with(u"A\tB"_s, plain) << u"en"_s << false << 7;
}

void LongListTest::shouldTellTheHeightsTheRowsTake() {
    QFETCH(TodoItem, item);
    QFETCH(QString, lang);
    QFETCH(bool, quick);
    QFETCH(int, step);
    I18n::setLang(lang);
    ViewFixture f;
    f.start({item});
    RowHeights heights(f.view->actions());
    const auto look = [&](RowView* row) {
        return RowHeights::Look{viewFonts::task(*f.ui), viewFonts::note(*f.ui), lang, row->width()};
    };
    // At several widths, the text just fitting or just not fitting among them.
    for (int windowWidth = 230; windowWidth <= 420; windowWidth += step) {
        f.view->resize(windowWidth, 500);
        QApplication::processEvents();
        RowView* row = f.row(item.id);
        heights.setLook(look(row));
        const int taken = row->heightForWidth(row->width());
        QCOMPARE(heights.exact(item), taken);
        if (const std::optional<int> told = heights.quick(item))
            QCOMPARE(*told, taken);
        if (windowWidth == 300)
            QCOMPARE(heights.quick(item).has_value(), quick);
    }
}

QTEST_MAIN(LongListTest)
#include "tst_long_list.moc"
