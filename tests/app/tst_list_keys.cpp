#include "views/common/range_step.h"
#include "views/today/list_keys.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

QList<bool> each(int count, bool value) {
    return QList<bool>(count, value);
}

} // namespace

// The keys of today's list, pressed in the real window over the real store.
class ListKeysTest : public QObject {
    Q_OBJECT

    // Presses every key of the sequence; whether the monitor swallowed each.
    static QList<bool> pressAll(WindowFixture& f, const QString& keys) {
        const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
        QList<bool> used;
        for (int i = 0; i < sequence.count(); ++i)
            used.append(f.press(sequence[i]));
        return used;
    }

private Q_SLOTS:
    void shouldApplyTheBindingsOfTheList_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("used");
        QTest::addColumn<QString>("after");

        QTest::newRow("Down from nothing, then Up: no wrap")
            << u"A B C"_s << u"Down, Up"_s << true << u"*A B C"_s;
        QTest::newRow("Up from nothing selects the last shown")
            << u"A B C (R)"_s << u"Up"_s << true << u"A B *C (R)"_s;
        QTest::newRow("Down steps over a hidden task")
            << u"*A (R) B"_s << u"Down"_s << true << u"A (R) *B"_s;
        QTest::newRow("Down at the end stays") << u"A B *C"_s << u"Down"_s << true << u"A B *C"_s;
        QTest::newRow("Shift-Down twice, then Shift-Up")
            << u"*A B C D"_s << u"Shift+Down, Shift+Down, Shift+Up"_s << true << u"*A *B C D"_s;
        QTest::newRow("Shift-Down from nothing acts as Down")
            << u"A B"_s << u"Shift+Down"_s << true << u"*A B"_s;
        QTest::newRow("Down from a hidden selection goes on")
            << u"*(R) A B"_s << u"Down"_s << false << u"*(R) A B"_s;
        QTest::newRow("Alt+Down goes on") << u"*A B"_s << u"Alt+Down"_s << false << u"*A B"_s;
        QTest::newRow("Ctrl+Shift+Down goes on")
            << u"*A B"_s << u"Ctrl+Shift+Down"_s << false << u"*A B"_s;
        QTest::newRow("Ctrl+Down moves the one selected task")
            << u"*A B C"_s << u"Ctrl+Down"_s << true << u"B *A C"_s;
        QTest::newRow("Ctrl+Up swaps past a hidden task")
            << u"A (R) *B"_s << u"Ctrl+Up"_s << true << u"*B (R) A"_s;
        QTest::newRow("Ctrl+Up at the top moves nothing")
            << u"*A B"_s << u"Ctrl+Up"_s << true << u"*A B"_s;
        QTest::newRow("Ctrl+Down with two selected goes on")
            << u"*A *B C"_s << u"Ctrl+Down"_s << false << u"*A *B C"_s;
        QTest::newRow("Escape empties the selection")
            << u"*A *B"_s << u"Shift+Esc"_s << true << u"A B"_s;
        QTest::newRow("Escape with nothing selected goes on")
            << u"A B"_s << u"Esc"_s << false << u"A B"_s;
        QTest::newRow("Return with two selected goes on")
            << u"*A *B"_s << u"Return"_s << false << u"*A *B"_s;
        QTest::newRow("Shift+Return goes on") << u"*A"_s << u"Shift+Return"_s << false << u"*A"_s;
        QTest::newRow("Ctrl+A selects every shown task")
            << u"A (R) B"_s << u"Ctrl+A"_s << true << u"*A (R) *B"_s;
        QTest::newRow("Space on mixed tasks ticks them all")
            << u"*A *B✓ C"_s << u"Space"_s << true << u"*A✓ *B✓ C"_s;
        QTest::newRow("Space again unticks them all")
            << u"*A *B✓ C"_s << u"Space, Space"_s << true << u"*A *B C"_s;
        QTest::newRow("Space unticks one done task")
            << u"*A✓ B"_s << u"Space"_s << true << u"*A B"_s;
        QTest::newRow("Space with nothing selected goes on")
            << u"A"_s << u"Space"_s << false << u"A"_s;
        QTest::newRow("Shift+Space goes on") << u"*A"_s << u"Shift+Space"_s << false << u"*A"_s;
        QTest::newRow("Delete with Ctrl held still deletes")
            << u"*A B *C"_s << u"Ctrl+Del"_s << true << u"B"_s;
        QTest::newRow("Backspace deletes") << u"A *B C"_s << u"Backspace"_s << true << u"A C"_s;
        QTest::newRow("Delete with nothing selected goes on")
            << u"A B"_s << u"Del"_s << false << u"A B"_s;
        QTest::newRow("Ctrl+C with nothing selected goes on")
            << u"A"_s << u"Ctrl+C"_s << false << u"A"_s;
        QTest::newRow("a key without a binding goes on")
            << u"*A B"_s << u"X, Left, F5"_s << false << u"*A B"_s;
        QTest::newRow("every task hidden: no key is used")
            << u"*(R) (S)"_s << u"Down, Esc, Ctrl+A, Space"_s << false << u"*(R) (S)"_s;
        QTest::newRow("every task hidden: not even Delete")
            << u"*(R) (S)"_s << u"Del, Up"_s << false << u"*(R) (S)"_s;
        QTest::newRow("an empty list uses nothing") << u""_s << u"Down, Ctrl+A"_s << false << u""_s;
    }
    void shouldApplyTheBindingsOfTheList() {
        QFETCH(QString, day);
        QFETCH(QString, keys);
        QFETCH(bool, used);
        QFETCH(QString, after);
        WindowFixture f;
        f.start(day);
        const QList<bool> swallowed = pressAll(f, keys);
        QCOMPARE(swallowed, each(int(swallowed.size()), used));
        QCOMPARE(f.day(), after);
    }

    void shouldKeepTheAnchorWhileTheRangeGrowsAndShrinks() {
        WindowFixture f;
        f.start(u"A B C D"_s);
        QVERIFY(f.press(u"Down, Shift+Down, Shift+Down"_s));
        QCOMPARE(f.day(), u"*A *B *C D"_s);
        QVERIFY(f.press(u"Shift+Up"_s));
        QCOMPARE(f.sel().anchorID(), f.id(u"A"_s));
        QCOMPARE(f.sel().leadID(), f.id(u"B"_s));
        // A plain step leaves the range for the task beside the lead.
        QVERIFY(f.press(u"Down"_s));
        QCOMPARE(f.day(), u"A B *C D"_s);
        QCOMPARE(f.sel().anchorID(), f.id(u"C"_s));
        QCOMPARE(f.sel().leadID(), f.id(u"C"_s));
        // Select all runs from the first shown task to the last.
        QVERIFY(f.press(u"Ctrl+A, Shift+Up"_s));
        QCOMPARE(f.day(), u"*A *B *C D"_s);
    }

    void shouldOpenTheOneSelectedTitleOnReturn() {
        WindowFixture f;
        f.start(u"A *B"_s);
        QVERIFY(f.press(u"Return"_s));
        QCOMPARE(f.sel().editingID(), f.id(u"B"_s));
        QLineEdit* editor = f.editor(u"B"_s, "titleEditor");
        QVERIFY(editor);
        QCOMPARE(QApplication::focusWidget(), editor);
        // The field now keeps its keys: Space types.
        QVERIFY(!f.press(u"Space"_s));
        QCOMPARE(editor->text(), u"B "_s);
        QVERIFY(!f.item(u"B "_s).done);
    }

    void shouldEmptyTheSelectionAndFocusTheEntryFieldOnEscape() {
        WindowFixture f;
        f.start(u"*A B"_s);
        QVERIFY(f.press(u"Esc"_s));
        QVERIFY(f.sel().selection().isEmpty());
        QCOMPARE(QApplication::focusWidget(), f.composer());
    }

    void shouldCopyTheSelectedTasksAsLines() {
        WindowFixture f;
        f.start(u"*A B *C (R)"_s);
        TodoList items = f.store().items();
        items[0].notes = QStringList{u"milk"_s, QString()};
        items[3].notes = QStringList{u"hidden too"_s};
        f.store().setItems(items);
        f.sel().setSelection(f.sel().selection() + QSet<TaskId>{items[3].id});
        QGuiApplication::clipboard()->setText(u"before"_s);
        QVERIFY(f.press(u"Ctrl+C"_s));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"A // milk\nC\nR // hidden too"_s);
    }

    void shouldToggleBySelectionWhenTasksAreMissing_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("missing");
        QTest::addColumn<bool>("done");
        QTest::newRow("one missing task becomes done") << u""_s << 1 << true;
        QTest::newRow("several missing stay open") << u""_s << 2 << false;
        QTest::newRow("the missing are left out") << u"*A✓"_s << 1 << false;
        QTest::newRow("one open among them ticks") << u"*A✓ *B"_s << 1 << true;
    }
    void shouldToggleBySelectionWhenTasksAreMissing() {
        QFETCH(QString, day);
        QFETCH(int, missing);
        QFETCH(bool, done);
        WrittenDay written = readDay(day);
        for (int i = 0; i < missing; ++i)
            written.selection.insert(QUuid::createUuid());
        QCOMPARE(toggledDoneState(written.items, written.selection), done);
    }

    void shouldNotStepFromAnEndThatIsNotShown() {
        const QList<TaskId> shown{QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid()};
        const TaskId gone = QUuid::createUuid();
        // The anchor is gone: only a plain step still moves.
        const RangeSelection current{{shown[1]}, gone, shown[1]};
        QVERIFY(!rangeStep(shown, current, 1, true));
        QCOMPARE(rangeStep(shown, current, 1, false),
                 (RangeSelection{{shown[2]}, shown[2], shown[2]}));
        // Without a lead, a shown member of the selection leads.
        const RangeSelection unled{{gone, shown[2]}, std::nullopt, std::nullopt};
        QCOMPARE(rangeStep(shown, unled, -1, true),
                 (RangeSelection{{shown[1], shown[2]}, std::nullopt, shown[1]}));
    }
};

QTEST_MAIN(ListKeysTest)
#include "tst_list_keys.moc"
