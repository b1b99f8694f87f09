#include "archive_fixture.h"

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// Four entries over two days, newest first: the order the pane shows them in.
struct FourEntries {
    ArchivedItem e1 = archived(u"Buy milk"_s);
    ArchivedItem e2 = archived(u"Call the bank"_s, false);
    ArchivedItem e3 = archived(u"Post the parcel"_s);
    ArchivedItem e4 = archived(u"Pay the rent"_s);

    Archive archive() const { return {{u"2026-06-14"_s, {e1, e2}}, {u"2026-06-12"_s, {e3, e4}}}; }
};

QSet<TaskId> ids(std::initializer_list<const ArchivedItem*> entries) {
    QSet<TaskId> result;
    for (const ArchivedItem* entry : entries)
        result.insert(entry->id);
    return result;
}

} // namespace

class ArchiveSelectionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldSelectByModifierClicksOverTheShownOrder();
    void shouldTreatShiftClickWithoutAnchorAsPlain();
    void shouldRangeOverTheSearchResultsOnly();
    void shouldTakeTheFocusFromTheSearchField();
    void shouldActOnTheSelectionOnlyFromASelectedEntry();
};

void ArchiveSelectionTest::shouldSelectByModifierClicksOverTheShownOrder() {
    // GIVEN
    FourEntries e;
    ArchiveFixture a;
    a.open(e.archive());
    SelectionModel& sel = *a.f.sel;

    // WHEN a plain click, THEN that entry alone, anchor and lead on it
    a.clickEntry(e.e2.id);
    QCOMPARE(sel.archiveSelection(), ids({&e.e2}));
    QCOMPARE(sel.archiveAnchorID(), e.e2.id);
    QCOMPARE(sel.archiveLeadID(), e.e2.id);

    // Shift: the run from the anchor, across days; the anchor stays
    a.clickEntry(e.e4.id, Qt::ShiftModifier);
    QCOMPARE(sel.archiveSelection(), ids({&e.e2, &e.e3, &e.e4}));
    QCOMPARE(sel.archiveAnchorID(), e.e2.id);
    QCOMPARE(sel.archiveLeadID(), e.e4.id);

    // Ctrl on a selected entry: out, anchor and lead kept
    a.clickEntry(e.e3.id, Qt::ControlModifier);
    QCOMPARE(sel.archiveSelection(), ids({&e.e2, &e.e4}));
    QCOMPARE(sel.archiveAnchorID(), e.e2.id);
    QCOMPARE(sel.archiveLeadID(), e.e4.id);

    // Ctrl on another: in, and it becomes anchor and lead; Ctrl wins over Shift
    a.clickEntry(e.e1.id, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(sel.archiveSelection(), ids({&e.e1, &e.e2, &e.e4}));
    QCOMPARE(sel.archiveAnchorID(), e.e1.id);
    QCOMPARE(sel.archiveLeadID(), e.e1.id);

    // a Shift run replaces what was selected
    a.clickEntry(e.e2.id, Qt::ShiftModifier);
    QCOMPARE(sel.archiveSelection(), ids({&e.e1, &e.e2}));
}

void ArchiveSelectionTest::shouldTreatShiftClickWithoutAnchorAsPlain() {
    // GIVEN
    FourEntries e;
    ArchiveFixture a;
    a.open(e.archive());
    // WHEN
    a.clickEntry(e.e3.id, Qt::ShiftModifier);
    // THEN
    QCOMPARE(a.f.sel->archiveSelection(), ids({&e.e3}));
    QCOMPARE(a.f.sel->archiveAnchorID(), e.e3.id);
}

void ArchiveSelectionTest::shouldRangeOverTheSearchResultsOnly() {
    // GIVEN a search that leaves out an entry between two that it finds
    FourEntries e;
    ArchiveFixture a;
    a.open(
        {{u"2026-06-14"_s, {e.e1, e.e2}}, {u"2026-06-12"_s, {archived(u"Hidden"_s), e.e3, e.e4}}});
    a.f.ui->setArchiveQuery(u"the"_s); // the bank, the parcel, the rent
    // WHEN
    a.clickEntry(e.e2.id);
    a.clickEntry(e.e4.id, Qt::ShiftModifier);
    // THEN
    QCOMPARE(a.f.sel->archiveSelection(), ids({&e.e2, &e.e3, &e.e4}));
}

void ArchiveSelectionTest::shouldTakeTheFocusFromTheSearchField() {
    // GIVEN the search field being typed in
    FourEntries e;
    ArchiveFixture a;
    a.open(e.archive());
    QLineEdit* search = a.f.view->findChild<QLineEdit*>(u"archiveSearch"_s);
    search->setFocus();
    QVERIFY(search->hasFocus());
    // WHEN
    a.clickEntry(e.e1.id);
    // THEN no field keeps the keys
    QCOMPARE(QApplication::focusWidget(), nullptr);
}

void ArchiveSelectionTest::shouldActOnTheSelectionOnlyFromASelectedEntry() {
    // GIVEN two of four selected
    FourEntries e;
    ArchiveFixture a;
    a.open(e.archive());
    a.clickEntry(e.e1.id);
    a.clickEntry(e.e2.id, Qt::ControlModifier);
    ArchivePastView* past = a.past();

    // WHEN an unselected entry is brought back
    QVERIFY(a.chooseFromMenu(past, past->entryRect(e.e3.id).center(), u"archivedRowMenu"_s,
                             u"bringBackAction"_s));
    // THEN it alone comes back, the selection untouched
    QCOMPARE(a.f.texts(), QList<QString>{e.e3.text});
    QCOMPARE(a.store().archivedIDsInOrder({}), (QList<TaskId>{e.e1.id, e.e2.id, e.e4.id}));
    QCOMPARE(a.f.sel->archiveSelection(), ids({&e.e1, &e.e2}));

    // WHEN a selected entry is deleted
    QVERIFY(a.chooseFromMenu(past, past->entryRect(e.e2.id).center(), u"archivedRowMenu"_s,
                             u"deleteAction"_s));
    // THEN the whole selection goes, and leaves the selection
    QCOMPARE(a.store().archivedIDsInOrder({}), QList<TaskId>{e.e4.id});
    QVERIFY(a.f.sel->archiveSelection().isEmpty());
    QCOMPARE(a.store().archive().size(), 1);

    // and a click on a header or between days is no entry's
    QVERIFY(!a.chooseFromMenu(past, QPoint(past->width() / 2, 2), u"archivedRowMenu"_s,
                              u"deleteAction"_s));
}

QTEST_MAIN(ArchiveSelectionTest)
#include "tst_archive_selection.moc"
