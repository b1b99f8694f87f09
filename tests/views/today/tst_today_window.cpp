#include "view_fixture.h"
#include "views/common/text_block.h"
#include "views/common/text_button.h"
#include "views/today/footer_view.h"
#include "views/today/header_view.h"
#include "views/today/today_figures.h"

#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

class TodayWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldCountOpenTasksOrSayAllDone_data();
    void shouldCountOpenTasksOrSayAllDone();
    void shouldHideWeekdayRepeatsOnSaturday();
    void shouldSelectOnClicksWithModifiers();
    void shouldTreatShiftClickWithoutAnchorAsPlain();
    void shouldTakeFocusFromTheEntryFieldOnClick();
    void shouldApplyMenuActionsToTheirTargets();
    void shouldUntickAllFromTheDoneTaskOfAMixedSelection();
    void shouldReorderLiveWhileDragging();
    void shouldAddTextDroppedOnEmptySpaceOnly();
    void shouldScrollOnceTheRowsOutgrowTheList();
    void shouldListTomorrowInTheFooter();
    void shouldShowOnlyTheTitleLineWhenCompact();
    void shouldShortenTheDateBeforeCuttingIt_data();
    void shouldShortenTheDateBeforeCuttingIt();
    void shouldKeepTheTitleClearOfTheWindowControls_data();
    void shouldKeepTheTitleClearOfTheWindowControls();
    void shouldLeaveArchiveAndCompactOnFocusAdd();
    void shouldFollowTheTextSize();
    void shouldStageTheComposerShot();
    void shouldStageTheTickShot();
};

void TodayWindowTest::shouldCountOpenTasksOrSayAllDone_data() {
    QTest::addColumn<int>("open");
    QTest::addColumn<int>("done");
    QTest::addColumn<bool>("filedToday");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("accent");
    QTest::newRow("two of three open") << 2 << 1 << false << u"2 tasks"_s << false;
    QTest::newRow("one open") << 1 << 0 << true << u"1 task"_s << false;
    QTest::newRow("all done, nothing filed") << 0 << 2 << false << QString() << false;
    QTest::newRow("empty, filed today") << 0 << 0 << true << u"all done"_s << true;
}

void TodayWindowTest::shouldCountOpenTasksOrSayAllDone() {
    QFETCH(int, open);
    QFETCH(int, done);
    QFETCH(bool, filedToday);
    QFETCH(QString, shown);
    QFETCH(bool, accent);
    // GIVEN
    TodoList items;
    for (int i = 0; i < open; ++i)
        items.append(task(u"open %1"_s.arg(i)));
    for (int i = 0; i < done; ++i)
        items.append(task(u"done %1"_s.arg(i), true));
    ViewFixture f;
    f.start(items);
    if (filedToday)
        f.store().setArchive(
            {{f.store().todayKey(), {{QUuid::createUuid(), u"filed"_s, true, {}}}}});
    // THEN
    TextBlock* count = f.view->header()->dayCount();
    QCOMPARE(count->isVisible(), !shown.isEmpty());
    if (!shown.isEmpty()) {
        QCOMPARE(count->text(), shown);
        QCOMPARE(count->tone() == Tone::accent, accent);
    }
}

void TodayWindowTest::shouldHideWeekdayRepeatsOnSaturday() {
    // GIVEN a Saturday
    ViewFixture f;
    f.time().set(QDateTime(QDate(2026, 6, 20), QTime(10, 0)));
    TodoItem weekdays = task(u"Stand-up"_s);
    weekdays.repeats = true;
    weekdays.schedule = Schedule::weekdays;
    TodoItem daily = task(u"Water plants"_s);
    daily.repeats = true;
    TodoItem cleared = daily;
    cleared.id = QUuid::createUuid();
    cleared.clearedToday = true;
    const TodoItem plain = task(u"Post the parcel"_s);
    // WHEN
    f.start({weekdays, daily, cleared, plain});
    // THEN
    QVERIFY(!f.row(weekdays.id));
    QVERIFY(!f.row(cleared.id));
    QCOMPARE(f.view->taskList()->rows().size(), 2);
    QCOMPARE(f.view->header()->dayCount()->text(), u"2 tasks"_s);
}

void TodayWindowTest::shouldSelectOnClicksWithModifiers() {
    // GIVEN
    const TodoList items{task(u"A"_s), task(u"B"_s), task(u"C"_s), task(u"D"_s)};
    ViewFixture f;
    f.start(items);
    const auto ids = [&](std::initializer_list<int> indexes) {
        QSet<TaskId> set;
        for (int i : indexes)
            set.insert(items[i].id);
        return set;
    };
    // WHEN / THEN
    f.click(items[0].id);
    QCOMPARE(f.sel->selection(), ids({0}));
    f.click(items[1].id, Qt::ControlModifier);
    QCOMPARE(f.sel->selection(), ids({0, 1}));
    QCOMPARE(f.sel->anchorID(), items[1].id);
    f.click(items[3].id, Qt::ShiftModifier); // replaces: the run from the anchor
    QCOMPARE(f.sel->selection(), ids({1, 2, 3}));
    QCOMPARE(f.sel->leadID(), items[3].id);
    f.click(items[2].id, Qt::ControlModifier | Qt::ShiftModifier); // Ctrl wins
    QCOMPARE(f.sel->selection(), ids({1, 3}));
    QCOMPARE(f.sel->anchorID(), items[1].id);
    QVERIFY(f.row(items[1].id)->inputs().selected);
    QVERIFY(!f.row(items[2].id)->inputs().selected);
}

void TodayWindowTest::shouldTreatShiftClickWithoutAnchorAsPlain() {
    const TodoList items{task(u"A"_s), task(u"B"_s), task(u"C"_s)};
    ViewFixture f;
    f.start(items);
    f.click(items[2].id, Qt::ShiftModifier);
    QCOMPARE(f.sel->selection(), QSet<TaskId>{items[2].id});
    QCOMPARE(f.sel->anchorID(), items[2].id);
}

void TodayWindowTest::shouldTakeFocusFromTheEntryFieldOnClick() {
    const TodoList items{task(u"A"_s)};
    ViewFixture f;
    f.start(items);
    QVERIFY(f.view->composer()->hasFocus());
    QVERIFY(f.view->addFocused());
    f.click(items[0].id);
    QVERIFY(!f.view->composer()->hasFocus());
    QVERIFY(!f.view->addFocused());
    QCOMPARE(f.sel->selection().size(), 1);
}

void TodayWindowTest::shouldApplyMenuActionsToTheirTargets() {
    // GIVEN A and B selected, C not
    const TodoList items{task(u"A"_s), task(u"B"_s), task(u"C"_s), task(u"D"_s)};
    ViewFixture f;
    f.start(items);
    f.sel->setSelection({items[0].id, items[1].id});
    // WHEN / THEN: on a selected row the whole selection, which stays selected
    QVERIFY(f.chooseFromMenu(items[0].id, u"highlightAction"_s));
    QVERIFY(f.find(u"A"_s)->highlighted && f.find(u"B"_s)->highlighted);
    QVERIFY(!f.find(u"C"_s)->highlighted);
    QCOMPARE(f.sel->selection().size(), 2);
    // on an unselected row only that row
    QVERIFY(f.chooseFromMenu(items[2].id, u"tickAction"_s));
    QVERIFY(f.find(u"C"_s)->done && !f.find(u"A"_s)->done);
    // moving to tomorrow takes the tasks out of the selection and the list
    QVERIFY(f.chooseFromMenu(items[1].id, u"tomorrowAction"_s));
    QCOMPARE(f.store().tomorrow().size(), 2);
    QVERIFY(f.sel->selection().isEmpty());
    QCOMPARE(f.texts(), (QList<QString>{u"C"_s, u"D"_s}));
    // pinning is the row's own task only
    f.sel->setSelection({items[2].id, items[3].id});
    QVERIFY(f.chooseFromMenu(items[3].id, u"pinAction"_s));
    QVERIFY(f.find(u"D"_s)->pinnedTop && !f.find(u"C"_s)->pinnedTop);
    // delete reaches the selection
    QVERIFY(f.chooseFromMenu(items[2].id, u"deleteAction"_s));
    QVERIFY(f.store().items().isEmpty());
    QVERIFY(f.sel->selection().isEmpty());
}

void TodayWindowTest::shouldUntickAllFromTheDoneTaskOfAMixedSelection() {
    const TodoList items{task(u"A"_s, true), task(u"B"_s), task(u"C"_s)};
    ViewFixture f;
    f.start(items);
    f.sel->setSelection({items[0].id, items[1].id, items[2].id});
    QVERIFY(f.chooseFromMenu(items[0].id, u"tickAction"_s)); // reads "Untick"
    for (const TodoItem& item : f.store().items())
        QVERIFY(!item.done);
    QVERIFY(f.chooseFromMenu(items[1].id, u"tickAction"_s));
    for (const TodoItem& item : f.store().items())
        QVERIFY(item.done);
}

void TodayWindowTest::shouldReorderLiveWhileDragging() {
    // GIVEN C being dragged
    const TodoList items{task(u"A"_s), task(u"B"_s), task(u"C"_s), task(u"D"_s)};
    ViewFixture f;
    f.start(items);
    TodayActions* actions = f.view->actions();
    actions->setDraggingID(items[2].id);
    QMimeData data;
    data.setText(u"C"_s);
    const auto enter = [&](QWidget* target) {
        QDragEnterEvent event(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &event);
        return event.isAccepted();
    };
    // WHEN the pointer passes over B, then A, then C itself
    QVERIFY(enter(f.row(items[1].id)));
    QCOMPARE(f.texts(), (QList<QString>{u"A"_s, u"C"_s, u"B"_s, u"D"_s}));
    enter(f.row(items[0].id));
    QCOMPARE(f.texts(), (QList<QString>{u"C"_s, u"A"_s, u"B"_s, u"D"_s}));
    enter(f.row(items[2].id));
    QCOMPARE(f.texts(), (QList<QString>{u"C"_s, u"A"_s, u"B"_s, u"D"_s}));
    QCOMPARE(f.view->taskList()->rows().first()->id(), items[2].id);
    // a drop on a row ends the drag and changes nothing more
    QDropEvent onRow(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(f.row(items[2].id), &onRow);
    QVERIFY(!actions->draggingID());
    QCOMPARE(f.texts(), (QList<QString>{u"C"_s, u"A"_s, u"B"_s, u"D"_s}));
    // THEN released on empty list space, the dragged row goes to the end
    actions->setDraggingID(items[0].id);
    TaskListView* list = f.view->taskList();
    QVERIFY(ViewFixture::dropOn(list, data, Qt::MoveAction, QPoint(5, list->height() - 2)));
    QCOMPARE(f.texts(), (QList<QString>{u"C"_s, u"B"_s, u"D"_s, u"A"_s}));
    QVERIFY(!actions->draggingID());
}

void TodayWindowTest::shouldAddTextDroppedOnEmptySpaceOnly() {
    const TodoList items{task(u"A"_s)};
    ViewFixture f;
    f.start(items);
    QMimeData data;
    data.setText(u"Milk\nEggs"_s);
    // onto a row: nothing is added
    QVERIFY(ViewFixture::dropOn(f.row(items[0].id), data, Qt::CopyAction));
    QCOMPARE(f.store().items().size(), 1);
    // onto empty list space: one task per line
    TaskListView* list = f.view->taskList();
    QVERIFY(ViewFixture::dropOn(list, data, Qt::CopyAction, QPoint(5, list->height() - 2)));
    QVERIFY(f.find(u"Milk"_s) && f.find(u"Eggs"_s));
    QCOMPARE(f.view->taskList()->rows().size(), 3);
}

void TodayWindowTest::shouldScrollOnceTheRowsOutgrowTheList() {
    ViewFixture f;
    f.storeFixture.reduceMotion = true;
    f.start({task(u"A"_s)});
    QScrollArea* scroll = f.view->listScroll();
    QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines.append(u"Task %1"_s.arg(i));
    f.store().addLines(lines.join(u'\n'), false);
    QApplication::processEvents();
    TaskListView* list = f.view->taskList();
    QCOMPARE(list->height(), list->contentHeight());
    QCOMPARE(scroll->verticalScrollBar()->maximum(),
             list->contentHeight() - scroll->viewport()->height());
    // the rows go back to fitting: the list fills the visible height again, for drops below
    f.store().setItems({task(u"B"_s)});
    QApplication::processEvents();
    QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
    QCOMPARE(list->height(), scroll->viewport()->height());
}

void TodayWindowTest::shouldListTomorrowInTheFooter() {
    ViewFixture f;
    f.start({task(u"A"_s)});
    TextBlock* tomorrow = f.view->footer()->tomorrowCount();
    QVERIFY(!tomorrow->isVisible());
    f.store().setTomorrow({task(u"Renew passport"_s), task(u"Pick up suit"_s)});
    QVERIFY(tomorrow->isVisible());
    QCOMPARE(tomorrow->text(), u"tomorrow: 2"_s);
    QCOMPARE(tomorrow->toolTip(), u"Renew passport\nPick up suit"_s);
    QTest::mouseClick(f.view->footer()->archiveButton(), Qt::LeftButton);
    QVERIFY(f.ui->showingArchive());
    QVERIFY(!f.view->taskList()->isVisible());
    QVERIFY(f.view->archiveSlot()->isVisible());
    QCOMPARE(f.view->header()->title()->text(), u"Past days"_s);
    QVERIFY(!f.view->header()->dayCount()->isVisible());
}

void TodayWindowTest::shouldShowOnlyTheTitleLineWhenCompact() {
    ViewFixture f;
    f.start({task(u"A"_s)});
    QTest::mouseDClick(f.view->header(), Qt::LeftButton, {}, QPoint(150, 20));
    QVERIFY(f.ui->compact());
    QVERIFY(!f.view->taskList()->isVisible());
    QVERIFY(!f.view->addField()->isVisible());
    QVERIFY(f.view->header()->dayCount()->isVisible());
    QVERIFY(f.view->header()->sizeHint().height() <= 34);
    QTest::mouseDClick(f.view->header(), Qt::LeftButton, {}, QPoint(150, 10));
    QVERIFY(!f.ui->compact());
    QVERIFY(f.view->taskList()->isVisible());
}

void TodayWindowTest::shouldShortenTheDateBeforeCuttingIt_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("textSize");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<int>("width");
    // The long weekday names: Donnerstag, 24. Sept.; segunda-feira, 28 de set.
    const QList<std::pair<QString, QDate>> days{{u"de"_s, QDate(2026, 9, 24)},
                                                {u"pt"_s, QDate(2026, 9, 28)}};
    for (const auto& [language, day] : days) {
        for (const QString& size : {u"small"_s, u"medium"_s, u"large"_s}) {
            for (const bool compact : {false, true}) {
                for (const int width : {240, 300}) {
                    const QString name =
                        u"%1 %2 %3 %4"_s.arg(language, size, compact ? u"compact"_s : u"regular"_s,
                                             QString::number(width));
                    QTest::newRow(qPrintable(name)) << language << day << size << compact << width;
                }
            }
        }
    }
}

void TodayWindowTest::shouldShortenTheDateBeforeCuttingIt() {
    QFETCH(QString, language);
    QFETCH(QDate, day);
    QFETCH(QString, textSize);
    QFETCH(bool, compact);
    QFETCH(int, width);
    // GIVEN a day with a long weekday name, three open tasks, in a narrow title line
    ViewFixture f;
    f.time().set(QDateTime(day, QTime(10, 0)));
    f.start({task(u"A"_s), task(u"B"_s), task(u"C"_s)},
            {{u"language"_s, language}, {u"textSize"_s, textSize}});
    f.ui->setCompact(compact);
    f.view->resize(width, f.view->height());
    QApplication::processEvents();
    // THEN the title is the longest form of the date that fits beside the count
    const HeaderView* header = f.view->header();
    const TextBlock* title = header->title();
    const TextBlock* count = header->dayCount();
    QVERIFY(count->isVisible());
    const int room = count->x() - 8 - title->x(); // up to the count and the space before it
    const QStringList forms = today::dateLines(f.store());
    QCOMPARE(forms.size(), 3);
    const auto fitting = std::find_if(forms.cbegin(), forms.cend(), [&](const QString& form) {
        return title->widthOf(form) <= room;
    });
    if (fitting != forms.cend()) {
        QCOMPARE(title->text(), *fitting);
        QCOMPARE(title->width(), title->naturalWidth());
    } else {
        // cut only when not even day and month fit
        QCOMPARE(title->text(), forms.last());
        QCOMPARE(title->width(), room);
    }
    // and in a window of the regular width nothing is cut
    if (width >= 300)
        QVERIFY2(fitting != forms.cend(), qPrintable(forms.last()));
}

void TodayWindowTest::shouldKeepTheTitleClearOfTheWindowControls_data() {
    QTest::addColumn<QString>("textSize");
    QTest::addColumn<bool>("compact");
    for (const QString& size : {u"small"_s, u"medium"_s, u"large"_s}) {
        QTest::newRow(qPrintable(size + u" compact"_s)) << size << true;
        QTest::newRow(qPrintable(size + u" regular"_s)) << size << false;
    }
}

void TodayWindowTest::shouldKeepTheTitleClearOfTheWindowControls() {
    QFETCH(QString, textSize);
    QFETCH(bool, compact);
    // GIVEN controls over the window's corner: close, minimise and a menu button, as the main
    // window has them
    ViewFixture f;
    f.start({task(u"A"_s)}, {{u"textSize"_s, textSize}});
    f.ui->setCompact(compact);
    QWidget controls(f.view.get());
    controls.setGeometry(0, 0, 62, 23);
    controls.show();
    HeaderView* header = f.view->header();
    header->setControls(&controls);
    QApplication::processEvents();
    const TextBlock* title = header->title();
    const auto clear = [&] {
        const QRect around =
            controls.geometry().adjusted(0, 0, HeaderView::controlsGap, HeaderView::controlsGap);
        return compact ? title->x() == around.right() + 1
                       : title->y() >= around.bottom() + 1 && title->x() == 12;
    };
    // THEN the title keeps the gap from them, beside them when compact, below them otherwise
    QVERIFY(clear());
    QVERIFY(!title->geometry().intersects(controls.geometry()));
    // and follows them when they change: a wider button, taller controls
    controls.setGeometry(0, 0, 90, 40);
    QApplication::processEvents();
    QVERIFY(clear());
    // without controls the window's usual insets hold
    header->setControls(nullptr);
    QCOMPARE(title->x(), compact ? 62 : 12);
}

void TodayWindowTest::shouldLeaveArchiveAndCompactOnFocusAdd() {
    // GIVEN the archive shown with a query and a selection, and a selected task
    const TodoList items{task(u"A"_s)};
    ViewFixture f;
    f.start(items);
    f.ui->setShowingArchive(true);
    f.ui->setArchiveQuery(u"milk"_s);
    f.sel->setArchiveSelection({QUuid::createUuid()});
    f.ui->setCompact(true);
    QApplication::processEvents();
    QVERIFY(!f.view->composer()->hasFocus());
    // WHEN
    f.view->focusAdd();
    QApplication::processEvents();
    // THEN
    QVERIFY(!f.ui->compact() && !f.ui->showingArchive());
    QVERIFY(f.ui->archiveQuery().isEmpty());
    QVERIFY(f.sel->archiveSelection().isEmpty());
    QVERIFY(f.view->composer()->hasFocus());
    QVERIFY(f.view->addFocused());
}

void TodayWindowTest::shouldFollowTheTextSize() {
    TodoItem item = task(u"Call Sam"_s);
    item.notes = {u"about the deck"_s};
    ViewFixture f;
    f.start({item});
    RowView* row = f.row(item.id);
    const int medium = row->height();
    f.ui->setTextSize(u"large"_s);
    QCOMPARE(row->inputs().taskFont.pixelSize(), 15);
    QCOMPARE(row->inputs().noteFont.pixelSize(), 13);
    QCOMPARE(f.view->composer()->font().pixelSize(), 15);
    QVERIFY(row->heightForWidth(row->width()) > medium);
}

void TodayWindowTest::shouldStageTheComposerShot() {
    const TodoList items{task(u"A"_s)};
    ViewFixture f;
    f.start(items, {{u"shot"_s, u"composer"_s}});
    QCOMPARE(f.view->draft(), u"email Sam the deck >12/9"_s);
    f.view->composer()->clearFocus();
    f.sel->selectOnly(items[0].id);
    QVERIFY(!f.view->addFocused());
    f.time().advance(499);
    QVERIFY(!f.view->addFocused());
    f.time().advance(1);
    QVERIFY(f.view->addFocused());
    QVERIFY(f.sel->selection().isEmpty());
}

void TodayWindowTest::shouldStageTheTickShot() {
    // "Reply to Dana about Friday" is not on the list: its step does nothing.
    ViewFixture f;
    f.start({task(u"Book the dentist"_s), task(u"Gym"_s)}, {{u"shot"_s, u"tick"_s}});
    f.time().advance(3999);
    QVERIFY(!f.find(u"Book the dentist"_s)->done);
    f.time().advance(1);
    QVERIFY(f.find(u"Book the dentist"_s)->done);
    f.time().advance(2500);
    QVERIFY(!f.find(u"Book the dentist"_s)); // filed by the sweep meanwhile
    QVERIFY(!f.find(u"Gym"_s)->done);
}

QTEST_MAIN(TodayWindowTest)
#include "tst_today_window.moc"
