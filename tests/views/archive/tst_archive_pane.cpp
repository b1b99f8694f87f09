#include "archive_fixture.h"
#include "language/calendar.h"
#include "views/archive/archive_scroll_watch.h"
#include "views/archive/archive_today_rule.h"
#include "views/common/text_block.h"
#include "views/today/header_view.h"

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

QStringList texts(const QList<TextBlock*>& blocks) {
    QStringList result;
    for (const TextBlock* block : blocks)
        result.append(block->text());
    return result;
}

QStringList shownEntries(const ArchivePastView* past) {
    QStringList result;
    if (past->isHidden())
        return result;
    for (const archiveDays::PastDay& day : past->days()) {
        for (const ArchivedItem& entry : day.entries)
            result.append(entry.text);
    }
    return result;
}

} // namespace

class ArchivePaneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldGroupFutureDaysFarthestFirstAboveTheRule();
    void shouldFilterOnlyThePast_data();
    void shouldFilterOnlyThePast();
    void shouldExplainAnEmptyArchive();
    void shouldLabelYesterdayAndTodayByDate();
    void shouldLabelAfreshOnANewDay();
    void shouldCapitaliseDayLabels_data();
    void shouldCapitaliseDayLabels();
    void shouldMeasureEveryDayScrolledTo();
    void shouldMeasureTheRestBetweenEvents();
    void shouldLeaveEmptyNotesOutOfArchivedRows();
    void shouldOpenWithTheRuleAtTheTop();
    void shouldStayAtTheTopForTheTimelineShot();
    void shouldTourTheTimelineForTheScrollShot();
    void shouldTellFutureFromPastAtTheBoundary_data();
    void shouldTellFutureFromPastAtTheBoundary();
    void shouldReportTheDistanceBelowTheTopOfTheView();
};

void ArchivePaneTest::shouldGroupFutureDaysFarthestFirstAboveTheRule() {
    // GIVEN two entries for one day around one for a later day
    const ScheduledItem first = scheduledOn(u"2026-06-20"_s, u"Dentist"_s);
    const ScheduledItem later = scheduledOn(u"2026-07-01"_s, u"Renew passport"_s);
    const ScheduledItem second = scheduledOn(u"2026-06-20"_s, u"Pick up shoes"_s);
    ArchiveFixture a;
    // WHEN
    a.open({{u"2026-06-14"_s, {archived(u"Filed"_s)}}}, {first, later, second});
    // THEN the later day stands above, and a day keeps the scheduled order
    QCOMPARE(texts(a.timeline()->futureHeaders()),
             (QStringList{u"Wed, 1 Jul"_s, u"Sat, 20 Jun"_s}));
    QList<TaskId> rows;
    for (const ScheduledRow* row : a.timeline()->scheduledRows())
        rows.append(row->entryID());
    QCOMPARE(rows, (QList<TaskId>{later.id, first.id, second.id}));
    QVERIFY(a.row(later)->geometry().bottom() < a.timeline()->futureHeaders()[1]->y());
    // and the rule parts the last future row from the past
    ArchiveTodayRule* rule = a.timeline()->rule();
    QVERIFY(rule->isVisible());
    QCOMPARE(rule->text(), u"Today"_s);
    QVERIFY(a.row(second)->geometry().bottom() < rule->y());
    QVERIFY(rule->geometry().bottom() < a.past()->y());
}

void ArchivePaneTest::shouldFilterOnlyThePast_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("typed"); // into the search field, else set on the display state
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("message");
    const QStringList all{u"Buy milk"_s, u"Call the bank"_s, u"Shopping"_s};
    QTest::newRow("blank") << u" \t "_s << false << all << QString();
    QTest::newRow("empty") << QString() << true << all << QString();
    QTest::newRow("any case, trimmed")
        << u"  BANK "_s << true << QStringList{u"Call the bank"_s} << QString();
    QTest::newRow("in a note") << u"eggs"_s << false << QStringList{u"Shopping"_s} << QString();
    QTest::newRow("nothing") << u"zebra"_s << true << QStringList() << u"No matches"_s;
}

void ArchivePaneTest::shouldFilterOnlyThePast() {
    QFETCH(QString, query);
    QFETCH(bool, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, message);
    // GIVEN
    ArchiveFixture a;
    a.open({{u"2026-06-14"_s, {archived(u"Buy milk"_s), archived(u"Call the bank"_s, false)}},
            {u"2026-06-12"_s, {archived(u"Shopping"_s, true, {u"eggs"_s})}}},
           {scheduledOn(u"2026-06-20"_s, u"Dentist"_s), scheduledOn(u"2026-06-21"_s, u"Bins"_s)});
    // WHEN the query is typed, or set, the search field and the display state agree
    QLineEdit* search = a.f.view->findChild<QLineEdit*>(u"archiveSearch"_s);
    QVERIFY(search);
    if (typed)
        QTest::keyClicks(search, query);
    else
        a.f.ui->setArchiveQuery(query);
    QCOMPARE(a.f.ui->archiveQuery(), query);
    QCOMPARE(search->text(), query);
    // THEN
    QCOMPARE(shownEntries(a.past()), shown);
    TextBlock* shownMessage = a.timeline()->message();
    QCOMPARE(shownMessage->isVisible(), !message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(shownMessage->text(), message);
    // the future is never filtered
    QCOMPARE(a.timeline()->scheduledRows().size(), 2);
    QVERIFY(a.timeline()->rule()->isVisible());
}

void ArchivePaneTest::shouldExplainAnEmptyArchive() {
    // GIVEN nothing archived and nothing scheduled
    ArchiveFixture a;
    a.open({});
    // THEN only the text shows
    QCOMPARE(a.timeline()->message()->text(), u"Past days will collect here at midnight."_s);
    QVERIFY(a.timeline()->message()->isVisible());
    QVERIFY(!a.timeline()->rule()->isVisible());
    QVERIFY(!a.past()->isVisible());
    QVERIFY(!a.f.ui->archiveViewingFuture());

    // WHEN a task is scheduled while the archive stays empty
    a.store().setScheduled({scheduledOn(u"2026-06-20"_s, u"Dentist"_s)});
    QApplication::processEvents();
    // THEN the rule shows above the text, and even this short column can bring it to the top
    QVERIFY(a.timeline()->rule()->isVisible());
    QVERIFY(a.timeline()->message()->isVisible());
    QVERIFY(a.timeline()->rule()->y() < a.timeline()->message()->y());
    a.pane()->scrollToRule();
    QCOMPARE(a.scrollBar()->value(), a.timeline()->ruleTop());
}

void ArchivePaneTest::shouldLabelYesterdayAndTodayByDate() {
    // GIVEN today's filing, yesterday and an older day, and a key that is no date
    ArchiveFixture a;
    a.open({{u"2026-06-15"_s, {archived(u"Ticked today"_s)}},
            {u"2026-06-14"_s, {archived(u"Yesterday's"_s)}},
            {u"2026-06-10"_s, {archived(u"Older"_s)}},
            {u"someday"_s, {archived(u"Odd"_s)}}});
    // THEN
    QCOMPARE(a.past()->headers(), (QStringList{u"Monday, 15 June"_s, u"Yesterday"_s,
                                               u"Wednesday, 10 June"_s, u"someday"_s}));
}

void ArchivePaneTest::shouldLabelAfreshOnANewDay() {
    // GIVEN the pane open on Monday 15 June
    ArchiveFixture a;
    a.open({{u"2026-06-14"_s, {archived(u"Sunday's"_s)}},
            {u"2026-06-13"_s, {archived(u"Saturday's"_s)}}});
    QCOMPARE(a.past()->headers().first(), u"Yesterday"_s);
    // WHEN the clock moves on two days and the pane is drawn again
    a.f.time().advance(2 * 24 * 3600 * 1000);
    a.f.ui->setArchiveQuery(u"day"_s);
    // THEN no header still says yesterday
    QCOMPARE(a.past()->headers(), (QStringList{u"Sunday, 14 June"_s, u"Saturday, 13 June"_s}));
}

void ArchivePaneTest::shouldCapitaliseDayLabels_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("headers"); // future day, then yesterday and an older day
    QTest::newRow("es") << u"es"_s
                        << QStringList{u"Sáb, 20 jun"_s, u"Ayer"_s, u"Miércoles, 10 de junio"_s};
    QTest::newRow("fr") << u"fr"_s
                        << QStringList{u"Sam. 20 juin"_s, u"Hier"_s, u"Mercredi 10 juin"_s};
    QTest::newRow("it") << u"it"_s
                        << QStringList{u"Sab 20 giu"_s, u"Ieri"_s, u"Mercoledì 10 giugno"_s};
    QTest::newRow("nl") << u"nl"_s
                        << QStringList{u"Za 20 jun"_s, u"Gisteren"_s, u"Woensdag 10 juni"_s};
    QTest::newRow("pt") << u"pt"_s
                        << QStringList{u"Sáb., 20 de jun."_s, u"Ontem"_s,
                                       u"Quarta-feira, 10 de junho"_s};
}

void ArchivePaneTest::shouldCapitaliseDayLabels() {
    QFETCH(QString, language);
    QFETCH(QStringList, headers);
    // GIVEN a day ahead, yesterday and an older day, in a language that writes day names small
    ArchiveFixture a;
    a.open({{u"2026-06-14"_s, {archived(u"Yesterday's"_s)}},
            {u"2026-06-10"_s, {archived(u"Older"_s)}}},
           {scheduledOn(u"2026-06-20"_s, u"Dentist"_s)});
    a.f.ui->setLanguage(language);
    // THEN each label, standing alone, starts with a capital like the word for yesterday
    QCOMPARE(texts(a.timeline()->futureHeaders()) + a.past()->headers(), headers);
}

namespace {

// Far more days than a view holds, with texts that wrap and notes.
Archive manyDays() {
    Archive archive;
    QDate day(2026, 6, 14);
    for (int d = 0; d < 300; ++d, day = day.addDays(-1)) {
        QList<ArchivedItem> entries;
        for (int e = 0; e <= d % 4; ++e) {
            const QString text = QString(u"Entry %1 of the day "_s).arg(e).repeated(1 + e);
            entries.append(
                archived(text, e % 2 == 0, e == 1 ? QStringList{u"a note"_s} : QStringList()));
        }
        archive.append({day.toString(Qt::ISODate), entries});
    }
    return archive;
}

} // namespace

void ArchivePaneTest::shouldMeasureEveryDayScrolledTo() {
    // GIVEN
    const Archive archive = manyDays();
    ArchiveFixture a;
    a.open(archive);
    // WHEN scrolled to the end, step by step as a wheel does and then at once, with the layout
    // brought up to date in between but no turn of the event loop
    const auto layOut = [&] {
        QEvent request(QEvent::LayoutRequest);
        QApplication::sendEvent(a.timeline(), &request);
        QApplication::sendEvent(a.pane()->scrollArea(), &request);
    };
    for (int step = 0; step < 3; ++step) {
        a.scrollBar()->setValue(a.scrollBar()->value() + a.pane()->height());
        layOut();
    }
    for (int turn = 0; turn < 20 && a.scrollBar()->value() < a.scrollBar()->maximum(); ++turn) {
        a.scrollBar()->setValue(a.scrollBar()->maximum());
        layOut();
    }
    const int bottom = a.scrollBar()->value();
    const int pastHeight = a.past()->height();
    // THEN the last day is in view, and measuring every day moves nothing
    const QRect last = a.past()->entryRect(archive.last().items.last().id);
    QCOMPARE(a.past()->heightForWidth(a.past()->width()), pastHeight);
    QCOMPARE(last.bottom() + 1, pastHeight);
    const QRect inView(0, bottom, 1, a.pane()->scrollArea()->viewport()->height());
    QVERIFY(inView.contains(0, a.past()->y() + last.bottom()));
}

void ArchivePaneTest::shouldMeasureTheRestBetweenEvents() {
    // GIVEN the pane open on many days, left at the top
    const Archive archive = manyDays();
    ArchiveFixture a;
    a.open(archive);
    const int top = a.scrollBar()->value();
    // WHEN the turns between events pass
    for (int turn = 0; turn < 50; ++turn)
        QApplication::processEvents();
    // THEN every day is measured and in place, and the view has not moved
    const int pastHeight = a.past()->height();
    QCOMPARE(a.past()->entryRect(archive.last().items.last().id).bottom() + 1, pastHeight);
    QCOMPARE(a.past()->heightForWidth(a.past()->width()), pastHeight);
    QCOMPARE(a.scrollBar()->value(), top);
}

void ArchivePaneTest::shouldLeaveEmptyNotesOutOfArchivedRows() {
    // GIVEN two entries alike but for two empty notes, and one with a real note
    const ArchivedItem plain = archived(u"Water plants"_s);
    const ArchivedItem blankNotes = archived(u"Water plants"_s, true, {QString(), QString()});
    const ArchivedItem noted = archived(u"Water plants"_s, true, {u"the fern"_s});
    ArchiveFixture a;
    a.open({{u"2026-06-14"_s, {plain, blankNotes, noted}}});
    // THEN
    QCOMPARE(a.past()->entryRect(blankNotes.id).height(), a.past()->entryRect(plain.id).height());
    QVERIFY(a.past()->entryRect(noted.id).height() > a.past()->entryRect(plain.id).height());
}

void ArchivePaneTest::shouldOpenWithTheRuleAtTheTop() {
    // GIVEN
    ArchiveFixture a;
    a.open({{u"2026-06-14"_s, {archived(u"Filed"_s)}}},
           {scheduledOn(u"2026-06-20"_s, u"Dentist"_s), scheduledOn(u"2026-07-01"_s, u"Bins"_s)});
    // THEN the past is in view, the future above it
    QVERIFY(a.timeline()->ruleTop() > 0);
    QCOMPARE(a.scrollBar()->value(), a.timeline()->ruleTop());
    QVERIFY(!a.f.ui->archiveViewingFuture());
    QCOMPARE(a.f.view->header()->title()->text(), u"Past days"_s);

    // WHEN the pane is closed and shown again: the next turn and 0.05 s later bring the rule up
    a.f.ui->setShowingArchive(false);
    a.f.ui->setShowingArchive(true);
    a.scrollBar()->setValue(0);
    a.f.time().advance(0);
    QCOMPARE(a.scrollBar()->value(), a.timeline()->ruleTop());
    a.scrollBar()->setValue(0);
    a.f.time().advance(50);
    QCOMPARE(a.scrollBar()->value(), a.timeline()->ruleTop());
    // and nothing after that
    a.scrollBar()->setValue(0);
    a.f.time().advance(20000);
    QCOMPARE(a.scrollBar()->value(), 0);
}

void ArchivePaneTest::shouldStayAtTheTopForTheTimelineShot() {
    // GIVEN
    ArchiveFixture a;
    a.f.start({});
    a.f.prefs->setValue(u"shot"_s, u"timeline"_s);
    a.store().setArchive({{u"2026-06-14"_s, {archived(u"Filed"_s)}}});
    a.store().setScheduled({scheduledOn(u"2026-06-20"_s, u"Dentist"_s)});
    // WHEN
    a.f.ui->setShowingArchive(true);
    a.f.time().advance(100);
    QApplication::processEvents();
    // THEN
    QCOMPARE(a.scrollBar()->value(), 0);
    QVERIFY(a.f.ui->archiveViewingFuture());
}

void ArchivePaneTest::shouldTourTheTimelineForTheScrollShot() {
    // GIVEN enough days to scroll through, without animation so that the steps land at once
    ArchiveFixture a;
    a.f.storeFixture.reduceMotion = true;
    a.f.start({});
    a.f.prefs->setValue(u"shot"_s, u"timelinescroll"_s);
    Archive archive;
    for (int d = 1; d <= 30; ++d)
        archive.append({calendar::dayKey(QDate(2026, 6, 15).addDays(-d)), {archived(u"Filed"_s)}});
    a.store().setArchive(archive);
    a.store().setScheduled(
        {scheduledOn(u"2026-06-20"_s, u"Dentist"_s), scheduledOn(u"2026-07-01"_s, u"Bins"_s)});
    a.f.ui->setShowingArchive(true);
    QApplication::processEvents();
    const int rule = a.timeline()->ruleTop();
    const int oldest = a.timeline()->pastDayTop(29);
    QVERIFY(oldest > rule);
    // THEN each step puts its target at the top edge, timed from the opening
    const struct {
        int at;
        int value;
    } steps[] = {{4400, rule},
                 {4500, qMin(oldest, a.scrollBar()->maximum())},
                 {8500, rule},
                 {12000, a.timeline()->futureGroupTop(0)},
                 {15500, rule}};
    int now = 0;
    for (const auto& step : steps) {
        a.f.time().advance(step.at - now);
        now = step.at;
        QCOMPARE(a.scrollBar()->value(), step.value);
    }
}

void ArchivePaneTest::shouldTellFutureFromPastAtTheBoundary_data() {
    QTest::addColumn<int>("below");
    QTest::addColumn<bool>("future");
    QTest::addColumn<QString>("title");
    QTest::newRow("level") << 0 << false << u"Past days"_s;
    QTest::newRow("40 px") << 40 << false << u"Past days"_s;
    QTest::newRow("41 px") << 41 << true << u"Future days"_s;
}

void ArchivePaneTest::shouldTellFutureFromPastAtTheBoundary() {
    QFETCH(int, below);
    QFETCH(bool, future);
    QFETCH(QString, title);
    // GIVEN the pane opened with the rule at the top
    ArchiveFixture a;
    a.open({{u"2026-06-14"_s, {archived(u"Filed"_s)}}},
           {scheduledOn(u"2026-06-20"_s, u"Dentist"_s), scheduledOn(u"2026-07-01"_s, u"Bins"_s)});
    // WHEN scrolled up until the rule's top lies this far below the top of the view
    a.scrollBar()->setValue(a.timeline()->ruleTop() - 60);
    a.scrollBar()->setValue(a.timeline()->ruleTop() - below);
    // THEN
    QCOMPARE(a.f.ui->archiveViewingFuture(), future);
    QCOMPARE(a.f.view->header()->title()->text(), title);
}

void ArchivePaneTest::shouldReportTheDistanceBelowTheTopOfTheView() {
    // GIVEN a watcher 100 px down a column in a scroll view, and one in no scroll view
    QScrollArea area;
    area.resize(200, 200);
    auto* column = new QWidget;
    column->setFixedSize(180, 1000);
    auto* row = new QWidget(column);
    row->setGeometry(0, 100, 180, 10);
    auto* watcher = new ScrollWatchView(row);
    QList<qreal> reports;
    watcher->onScroll = [&](qreal d) { reports.append(d); };
    area.setWidget(column);
    QWidget loose;
    auto* outside = new ScrollWatchView(&loose);
    int outsideReports = 0;
    outside->onScroll = [&](qreal) { ++outsideReports; };
    // WHEN shown, THEN one report on the next turn
    area.show();
    loose.show();
    QApplication::processEvents();
    QCOMPARE(reports.value(reports.size() - 1, -1), 100.0);
    // and the distance drops by what the content scrolls
    area.verticalScrollBar()->setValue(30);
    QCOMPARE(reports.last(), 70.0);
    area.verticalScrollBar()->setValue(130);
    QCOMPARE(reports.last(), -30.0);
    // and it follows its row when the row moves
    row->move(0, 200);
    QCOMPARE(reports.last(), 70.0);
    QCOMPARE(outsideReports, 0);
    QVERIFY(!outside->distance());
}

QTEST_MAIN(ArchivePaneTest)
#include "tst_archive_pane.moc"
