#include "state/selection_model.h"

#include <QSignalSpy>
#include <QTest>

using namespace wendle;

class SelectionModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldStartEmpty() {
        SelectionModel sel;
        QVERIFY(sel.selection().isEmpty());
        QVERIFY(sel.archiveSelection().isEmpty());
        QVERIFY(!sel.editingID() && !sel.noteEditingID());
        QVERIFY(!sel.anchorID() && !sel.leadID());
        QVERIFY(!sel.archiveAnchorID() && !sel.archiveLeadID());
        QCOMPARE(sel.noteEditingIndex(), 0);
        QCOMPARE(sel.hopping(), false);
    }

    void shouldSelectOnlyAnyIdentifierWithAnchorAndLead() {
        SelectionModel sel;
        sel.setSelection({QUuid::createUuid(), QUuid::createUuid()});
        const QUuid nowhere = QUuid::createUuid(); // names no task
        std::optional<QUuid> anchorSeen;
        connect(&sel, &SelectionModel::selectionChanged, this,
                [&] { anchorSeen = sel.anchorID(); });
        sel.selectOnly(nowhere);
        QCOMPARE(sel.selection(), QSet<QUuid>{nowhere});
        QCOMPARE(sel.anchorID(), nowhere);
        QCOMPARE(sel.leadID(), nowhere);
        QCOMPARE(anchorSeen, nowhere); // observers see the whole change
    }

    void shouldAnnounceOnlyChangesWithTheReplacedEditor() {
        SelectionModel sel;
        QSignalSpy selection(&sel, &SelectionModel::selectionChanged);
        QSignalSpy editing(&sel, &SelectionModel::editingIDChanged);
        const QUuid a = QUuid::createUuid();
        sel.setSelection({});
        QCOMPARE(selection.count(), 0);
        sel.setEditingID(a);
        sel.setEditingID(a);
        sel.setEditingID(std::nullopt);
        QCOMPARE(editing.count(), 2);
        QCOMPARE(editing.at(1).at(0).value<std::optional<QUuid>>(), std::optional<QUuid>(a));
    }
};

QTEST_GUILESS_MAIN(SelectionModelTest)
#include "tst_selection_model.moc"
