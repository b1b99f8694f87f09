#include "archive_fixture.h"
#include "views/archive/archive_accessible.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

ArchivePastAccessible* pastList(const ArchiveFixture& a) {
    return dynamic_cast<ArchivePastAccessible*>(QAccessible::queryAccessibleInterface(a.past()));
}

// Ten years of days before Monday 15 June 2026, eight entries each, every third not done.
Archive tenYears() {
    Archive archive;
    QDate day(2026, 6, 14);
    for (int d = 0; d < 3650; ++d, day = day.addDays(-1)) {
        ArchiveDay filed{day.toString(u"yyyy-MM-dd"_s), {}};
        for (int e = 0; e < 8; ++e)
            filed.items.append(archived(u"Task %1 of day %2"_s.arg(e).arg(d), e % 3 != 0));
        archive.append(filed);
    }
    return archive;
}

} // namespace

class ArchiveAccessibleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldReadTheArchiveAsListsOfDatedEntries();
    void shouldMakeEntriesOnlyWhenAskedForOverTenYears();
    void shouldTellWhenEntriesComeGoOrChange();
    void shouldFollowTheSelectionAndTheFocus();
    void shouldActOnAnEntryAsAReaderOrTheMenuKeyDoes();
};

void ArchiveAccessibleTest::shouldReadTheArchiveAsListsOfDatedEntries() {
    // GIVEN a scheduled task, yesterday's done task with a note, and an older one left undone
    const ScheduledItem dentist = scheduledOn(u"2026-06-20"_s, u"Dentist"_s, {u"Bring the card"_s});
    const ArchivedItem rent = archived(u"Pay rent"_s, true, {u"Standing order"_s, QString()});
    const ArchivedItem call = archived(u"Call the bank"_s, false);
    ArchiveFixture a;
    a.open({{u"2026-06-14"_s, {rent}}, {u"2026-06-10"_s, {call}}}, {dentist});

    // THEN the time line is a list of the scheduled entry, then the list of past entries
    QAccessibleInterface* timeline = QAccessible::queryAccessibleInterface(a.timeline());
    QCOMPARE(timeline->role(), QAccessible::List);
    QCOMPARE(timeline->text(QAccessible::Name), u"Archive"_s);
    QCOMPARE(timeline->childCount(), 2);
    QAccessibleInterface* scheduled = timeline->child(0);
    QCOMPARE(scheduled->role(), QAccessible::ListItem);
    QCOMPARE(scheduled->text(QAccessible::Name), u"Dentist"_s);
    QCOMPARE(scheduled->text(QAccessible::Description), u"Sat, 20 Jun\nBring the card"_s);
    QCOMPARE(timeline->indexOfChild(scheduled), 0);

    QAccessibleInterface* past = timeline->child(1);
    QCOMPARE(past, QAccessible::queryAccessibleInterface(a.past()));
    QCOMPARE(past->role(), QAccessible::List);
    QCOMPARE(past->text(QAccessible::Name), u"Past days"_s);
    QCOMPARE(past->childCount(), 2);

    // and each past entry is an item named by its text, its day and notes described
    QAccessibleInterface* first = past->child(0);
    QCOMPARE(first->role(), QAccessible::ListItem);
    QCOMPARE(first->text(QAccessible::Name), u"Pay rent"_s);
    QCOMPARE(first->text(QAccessible::Description), u"Yesterday\nStanding order"_s);
    QVERIFY(first->state().checkable);
    QVERIFY(first->state().checked);
    QVERIFY(!first->state().selected);
    QVERIFY(!first->state().offscreen);
    QAccessibleInterface* second = past->child(1);
    QCOMPARE(second->text(QAccessible::Description), u"Wednesday, 10 June"_s);
    QVERIFY(!second->state().checked);
    QCOMPARE(second->parent(), past);
    QCOMPARE(past->indexOfChild(second), 1);
    QCOMPARE(past->child(2), nullptr);
    // where it is painted
    const QRect painted = a.past()->entryRect(call.id);
    QCOMPARE(second->rect(), QRect(a.past()->mapToGlobal(painted.topLeft()), painted.size()));
    QCOMPARE(past->childAt(second->rect().center().x(), second->rect().center().y()), second);

    // WHEN the archive is empty THEN the message takes the past list's place
    a.store().setArchive({});
    QApplication::processEvents();
    QCOMPARE(timeline->childCount(), 2);
    QCOMPARE(timeline->child(1)->object(), a.timeline()->message());
    QVERIFY(!second->isValid());
}

void ArchiveAccessibleTest::shouldMakeEntriesOnlyWhenAskedForOverTenYears() {
    // GIVEN ten years of archive
    ArchiveFixture a;
    a.open(tenYears());
    // WHEN a reader finds the past list and counts it
    ArchivePastAccessible* past = pastList(a);
    QVERIFY(past);
    QCOMPARE(past->childCount(), 3650 * 8);
    // THEN no entry item has been made yet
    QCOMPARE(past->madeChildren(), 0);

    // WHEN it asks for an entry far down
    QAccessibleInterface* far = past->child(20000);
    // THEN that one is made, once, and knows its place and day
    QCOMPARE(past->madeChildren(), 1);
    QCOMPARE(past->child(20000), far);
    QCOMPARE(past->indexOfChild(far), 20000);
    QCOMPARE(far->text(QAccessible::Name), u"Task 0 of day 2500"_s);
    QCOMPARE(far->text(QAccessible::Description),
             QLocale(u"en_GB"_s).toString(QDate(2026, 6, 14).addDays(-2500), u"dddd, d MMMM"_s));
    QVERIFY(!far->state().checked);
    QVERIFY(far->state().offscreen);
    QVERIFY(!far->rect().isEmpty());
    QCOMPARE(past->madeChildren(), 1);
    QCOMPARE(past->child(3650 * 8), nullptr);
}

void ArchiveAccessibleTest::shouldTellWhenEntriesComeGoOrChange() {
    // GIVEN two days of archive, the list read once
    const ArchivedItem a1 = archived(u"Water plants"_s);
    const ArchivedItem a2 = archived(u"Post letter"_s, false);
    const ArchivedItem b1 = archived(u"Old task"_s);
    ArchiveFixture a;
    a.open({{u"2026-06-14"_s, {a1, a2}}, {u"2026-06-12"_s, {b1}}});
    ArchivePastAccessible* past = pastList(a);
    QAccessibleInterface* old = past->child(2);
    QCOMPARE(old->text(QAccessible::Name), u"Old task"_s);

    // WHEN a ticked task is filed into today's day, the newest
    const ArchivedItem filed = archived(u"Buy milk"_s);
    a.store().setArchive(
        {{u"2026-06-15"_s, {filed}}, {u"2026-06-14"_s, {a1, a2}}, {u"2026-06-12"_s, {b1}}});
    QApplication::processEvents();
    // THEN a reader hears one entry come at the top, and the item it had moves down with it
    QCOMPARE(past->childCount(), 4);
    QVERIFY(past->lastChange().any);
    QCOMPARE(past->lastChange().type, QAccessibleTableModelChangeEvent::RowsInserted);
    QCOMPARE(std::pair(past->lastChange().first, past->lastChange().last), std::pair(0, 0));
    QCOMPARE(past->indexOfChild(old), 3);
    QCOMPARE(past->child(3), old);

    // WHEN an entry is brought back to today THEN it leaves the list
    a.store().setArchive(
        {{u"2026-06-15"_s, {filed}}, {u"2026-06-14"_s, {a1}}, {u"2026-06-12"_s, {b1}}});
    QApplication::processEvents();
    QCOMPARE(past->childCount(), 3);
    QCOMPARE(past->lastChange().type, QAccessibleTableModelChangeEvent::RowsRemoved);
    QCOMPARE(std::pair(past->lastChange().first, past->lastChange().last), std::pair(2, 2));
    QCOMPARE(past->indexOfChild(old), 2);

    // WHEN an entry read before turns out not done after all
    ArchivedItem undone = b1;
    undone.completed = false;
    a.store().setArchive(
        {{u"2026-06-15"_s, {filed}}, {u"2026-06-14"_s, {a1}}, {u"2026-06-12"_s, {undone}}});
    QApplication::processEvents();
    // THEN only its checked state is said to change
    QCOMPARE(past->childCount(), 3);
    QCOMPARE(past->lastChange().ticked, QList<TaskId>{b1.id});
    QCOMPARE(past->lastChange().first, -1);
    QVERIFY(!old->state().checked);

    // WHEN a search leaves other entries THEN the list is new, and the old item is gone
    a.f.ui->setArchiveQuery(u"milk"_s);
    QApplication::processEvents();
    QCOMPARE(past->childCount(), 1);
    QCOMPARE(past->lastChange().type, QAccessibleTableModelChangeEvent::RowsRemoved);
    QCOMPARE(past->child(0)->text(QAccessible::Name), u"Buy milk"_s);
    QCOMPARE(past->madeChildren(), 1);
}

void ArchiveAccessibleTest::shouldFollowTheSelectionAndTheFocus() {
    // GIVEN three entries
    const ArchivedItem e1 = archived(u"One"_s), e2 = archived(u"Two"_s), e3 = archived(u"Three"_s);
    ArchiveFixture a;
    a.open({{u"2026-06-14"_s, {e1, e2, e3}}});
    ArchivePastAccessible* past = pastList(a);

    // WHEN the second is clicked, then the third added with Shift
    a.clickEntry(e2.id);
    a.clickEntry(e3.id, Qt::ShiftModifier);
    // THEN both are selected
    QVERIFY(!past->child(0)->state().selected);
    QVERIFY(past->child(1)->state().selected);
    QVERIFY(past->child(2)->state().selected);
    // and, the list focused from the keyboard, the lead is where the reader is
    QCOMPARE(past->focusChild(), nullptr);
    a.past()->setFocus(Qt::TabFocusReason);
    QVERIFY(a.past()->hasFocus());
    QVERIFY(past->child(2)->state().focused);
    QVERIFY(!past->child(1)->state().focused);
    QCOMPARE(past->focusChild(), past->child(2));
}

void ArchiveAccessibleTest::shouldActOnAnEntryAsAReaderOrTheMenuKeyDoes() {
    // GIVEN three entries
    const ArchivedItem e1 = archived(u"One"_s), e2 = archived(u"Two"_s), e3 = archived(u"Three"_s);
    ArchiveFixture a;
    a.open({{u"2026-06-14"_s, {e1, e2, e3}}});
    ArchivePastAccessible* past = pastList(a);
    // WHEN a reader presses the second THEN it alone is selected, as after a click
    QAccessibleActionInterface* second = past->child(1)->actionInterface();
    QVERIFY(second);
    QCOMPARE(second->actionNames(), (QStringList{QAccessibleActionInterface::pressAction(),
                                                 QAccessibleActionInterface::showMenuAction()}));
    second->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(a.f.sel->archiveSelection(), QSet<TaskId>{e2.id});
    QCOMPARE(a.f.sel->archiveLeadID(), e2.id);

    // WHEN the Menu key is pressed on the focused list THEN the menu is that of the lead entry
    a.past()->setFocus(Qt::TabFocusReason);
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5),
                          a.past()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(a.past(), &key);
    QVERIFY(key.isAccepted());
    auto* menu = a.past()->findChild<QMenu*>(u"archivedRowMenu"_s);
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    QVERIFY(menu->geometry().top() >=
            a.past()->mapToGlobal(a.past()->entryRect(e2.id).topLeft()).y());
    menu->findChild<QAction*>(u"deleteAction"_s)->trigger();
    delete menu;
    QApplication::processEvents();
    QCOMPARE(a.past()->days().first().entries.size(), 2);
    QCOMPARE(past->child(1)->text(QAccessible::Name), u"Three"_s);

    // WHEN the reader asks for an entry's menu THEN it opens for that entry
    past->child(0)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    menu = a.past()->findChild<QMenu*>(u"archivedRowMenu"_s);
    QVERIFY(menu);
    menu->findChild<QAction*>(u"bringBackAction"_s)->trigger();
    delete menu;
    QApplication::processEvents();
    QCOMPARE(a.store().items().constLast().text, u"One"_s);
}

QTEST_MAIN(ArchiveAccessibleTest)
#include "tst_archive_accessible.moc"
