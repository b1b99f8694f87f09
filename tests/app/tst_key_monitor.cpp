#include "views/common/key_stroke.h"
#include "views/today/note_walk.h"
#include "views/today/pasted_tasks.h"
#include "window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

// The application-wide key monitor and the click monitor, in the real window over the real
// store: walking through a task's notes, pasting lines, text fields, undo, and the menus.
class KeyMonitorTest : public QObject {
    Q_OBJECT

    static void setNotes(WindowFixture& f, const QString& text, const QStringList& notes) {
        TodoList items = f.store().items();
        for (TodoItem& item : items) {
            if (item.text == text)
                item.notes = notes;
        }
        f.store().setItems(items);
    }

    // Opens note index of the task for editing, as a double click on it does.
    static void editNote(WindowFixture& f, const QString& text, int index) {
        f.sel().setNoteEditingIndex(index);
        f.sel().setNoteEditingID(f.id(text));
        WindowFixture::settle();
    }

private Q_SLOTS:

    void shouldReadTheModifierSetExactly_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<quint32>("native");
        QTest::addColumn<bool>("x11");
        QTest::addColumn<int>("readKey");
        QTest::addColumn<QString>("set"); // "none", "Shift", "Ctrl" or "other"

        const Qt::KeyboardModifiers none;
        QTest::newRow("no modifier")
            << int(Qt::Key_Down) << none << 0u << 0u << true << int(Qt::Key_Down) << u"none"_s;
        QTest::newRow("the keypad flag is left out")
            << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0u << 0u << true
            << int(Qt::Key_Down) << u"none"_s;
        QTest::newRow("Shift alone") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                     << 0u << 0u << true << int(Qt::Key_Up) << u"Shift"_s;
        QTest::newRow("Shift with Ctrl is neither")
            << int(Qt::Key_Up) << (Qt::ShiftModifier | Qt::ControlModifier) << 0u << 0u << true
            << int(Qt::Key_Up) << u"other"_s;
        QTest::newRow("Ctrl alone") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                    << 38u << 0u << true << int(Qt::Key_A) << u"Ctrl"_s;
        QTest::newRow("Caps Lock counts on X11") << int(Qt::Key_Space) << none << 65u << 0x2u
                                                 << true << int(Qt::Key_Space) << u"other"_s;
        QTest::newRow("Caps Lock with Shift is not Shift")
            << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0u << 0x2u << true
            << int(Qt::Key_Down) << u"other"_s;
        QTest::newRow("Num Lock does not count") << int(Qt::Key_Space) << none << 65u << 0x10u
                                                 << true << int(Qt::Key_Space) << u"none"_s;
        QTest::newRow("native state off X11 is no lock")
            << int(Qt::Key_Space) << none << 65u << 0x2u << false << int(Qt::Key_Space)
            << u"none"_s;
        QTest::newRow("a Cyrillic layout's letter at the C key")
            << 0x0421 << Qt::KeyboardModifiers(Qt::ControlModifier) << 54u << 0u << true
            << int(Qt::Key_C) << u"Ctrl"_s;
        QTest::newRow("a Latin layout keeps its own letter")
            << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ControlModifier) << 38u << 0u << true
            << int(Qt::Key_Q) << u"Ctrl"_s;
    }
    void shouldReadTheModifierSetExactly() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(quint32, scanCode);
        QFETCH(quint32, native);
        QFETCH(bool, x11);
        QFETCH(int, readKey);
        QFETCH(QString, set);
        const KeyStroke stroke = keyStroke(key, modifiers, scanCode, native, x11);
        QCOMPARE(stroke.key, readKey);
        const QString read = stroke.flags.isEmpty()                 ? u"none"_s
                             : stroke.flags.is(Qt::ShiftModifier)   ? u"Shift"_s
                             : stroke.flags.is(Qt::ControlModifier) ? u"Ctrl"_s
                                                                    : u"other"_s;
        QCOMPARE(read, set);
    }

    void shouldWalkFromTheTitleIntoANewNoteAndOutAgain() {
        WindowFixture f;
        f.start(u"*A B"_s);
        QVERIFY(f.press(u"Return"_s));
        QVERIFY(f.editor(u"A"_s, "titleEditor"));

        QVERIFY(f.press(u"Tab"_s));
        QCOMPARE(f.item(u"A"_s).notes, QStringList{QString()});
        QVERIFY(!f.sel().editingID());
        QCOMPARE(f.sel().noteEditingID(), f.id(u"A"_s));
        QCOMPARE(f.sel().noteEditingIndex(), 0);
        QLineEdit* note = f.editor(u"A"_s, "noteEditor");
        QVERIFY(note);
        QCOMPARE(QApplication::focusWidget(), note);
        QVERIFY(f.sel().hopping());
        f.time.advance(noteWalk::hopMs - 1);
        QVERIFY(f.sel().hopping());
        f.time.advance(1);
        QVERIFY(!f.sel().hopping());

        // Down from the note still empty removes it, and editing ends.
        QVERIFY(f.press(u"Down"_s));
        QVERIFY(f.item(u"A"_s).notes.isEmpty());
        QVERIFY(!f.sel().noteEditingID() && !f.sel().editingID());
        QVERIFY(!f.editor(u"A"_s, "noteEditor"));
    }

    void shouldWalkBetweenNotesTidyingEachOneLeft() {
        WindowFixture f;
        f.start(u"A B"_s);
        setNotes(f, u"A"_s, {u" one "_s, u"two  "_s, u"three"_s});
        editNote(f, u"A"_s, 1);

        // Up from note 2 of 3 edits note 1.
        QVERIFY(f.press(u"Up"_s));
        QCOMPARE(f.sel().noteEditingIndex(), 0);
        QCOMPARE(f.item(u"A"_s).notes, (QStringList{u" one "_s, u"two"_s, u"three"_s}));
        QCOMPARE(QApplication::focusWidget(), f.editor(u"A"_s, "noteEditor"));

        // Up from the first note goes back into the title.
        QVERIFY(f.press(u"Up"_s));
        QCOMPARE(f.item(u"A"_s).notes, (QStringList{u"one"_s, u"two"_s, u"three"_s}));
        QVERIFY(!f.sel().noteEditingID());
        QCOMPARE(f.sel().editingID(), f.id(u"A"_s));
        QCOMPARE(QApplication::focusWidget(), f.editor(u"A"_s, "titleEditor"));

        // Down from a title with notes opens the first; Tab and Down step on; past the last,
        // editing ends.
        QVERIFY(f.press(u"Down, Tab, Down"_s));
        QCOMPARE(f.sel().noteEditingIndex(), 2);
        QCOMPARE(f.sel().noteEditingID(), f.id(u"A"_s));
        QVERIFY(f.press(u"Down"_s));
        QVERIFY(!f.sel().noteEditingID() && !f.sel().editingID());
        QCOMPARE(f.item(u"A"_s).notes.size(), 3);
    }

    void shouldMoveUpIntoThePreviousNoteWhenTheLeftOneIsRemoved() {
        WindowFixture f;
        f.start(u"A"_s);
        setNotes(f, u"A"_s, {u"one"_s, u"two"_s, u" "_s});
        editNote(f, u"A"_s, 2);
        QVERIFY(f.press(u"Up"_s));
        QCOMPARE(f.item(u"A"_s).notes, (QStringList{u"one"_s, u"two"_s}));
        QCOMPARE(f.sel().noteEditingIndex(), 1);
    }

    void shouldLeaveWalkingKeysWithModifiersToTheField() {
        WindowFixture f;
        f.start(u"*A"_s);
        QVERIFY(f.press(u"Return"_s));
        QVERIFY(!f.press(u"Shift+Down"_s));
        QVERIFY(!f.press(u"Ctrl+Down"_s));
        QCOMPARE(f.sel().editingID(), f.id(u"A"_s));
        QVERIFY(f.item(u"A"_s).notes.isEmpty());
    }

    void shouldStoreTheLeftNoteEvenWhenAlreadyTidy() {
        WindowFixture f;
        f.start(u"A"_s);
        setNotes(f, u"A"_s, {u"tidy"_s});
        QSignalSpy stored(&f.store(), &Store::itemsChanged);
        QVERIFY(!noteWalk::cleanupNote(f.store(), f.id(u"A"_s), 0));
        QCOMPARE(stored.count(), 1);
        // A note or a task that does not exist is left alone.
        QVERIFY(!noteWalk::cleanupNote(f.store(), f.id(u"A"_s), 1));
        QVERIFY(!noteWalk::cleanupNote(f.store(), QUuid::createUuid(), 0));
        QCOMPARE(stored.count(), 1);
    }

    void shouldTurnAMultiLinePasteIntoTasksWhateverHasTheFocus() {
        WindowFixture f;
        f.start(u"A"_s);
        f.composer()->setFocus();
        QTest::keyClicks(f.composer(), u"draft"_s);
        QGuiApplication::clipboard()->setText(u"one\ntwo\r\nthree"_s);
        QVERIFY(f.press(u"Ctrl+V"_s));
        QCOMPARE(f.day(), u"A one two three"_s);
        QCOMPARE(f.composer()->toPlainText(), u"draft"_s);

        // One line is an ordinary paste into the field.
        QGuiApplication::clipboard()->setText(u" four"_s);
        QVERIFY(!f.press(u"Ctrl+V"_s));
        QCOMPARE(f.composer()->toPlainText(), u"draft four"_s);
        QCOMPARE(f.day(), u"A one two three"_s);
    }

    void shouldAskOverTheWindowBeforeAPasteOfManyTasks() {
        WindowFixture f;
        f.start(u"A"_s);
        QGuiApplication::clipboard()->setText(u"line\n"_s.repeated(1001));
        QVERIFY(f.press(u"Ctrl+V"_s));
        QMessageBox* question = pastedTasks::question(f.window());
        QVERIFY(question && question->isVisible());
        QCOMPARE(f.day(), u"A"_s);
        question->findChild<QPushButton*>(u"addTasksButton"_s)->click();
        QCOMPARE(f.store().items().size(), 1002);
    }

    void shouldLeaveTheKeysToAFocusedTextField() {
        WindowFixture f;
        f.start(u"A B"_s);
        f.composer()->setFocus();
        f.sel().selectOnly(f.id(u"A"_s));
        QVERIFY(!f.press(u"Down, Space, Del, Ctrl+A, Esc"_s));
        QCOMPARE(f.day(), u"*A B"_s);
    }

    void shouldLeaveTheListAloneWhileAnotherWindowIsActive() {
        WindowFixture f;
        f.start(u"*A B"_s);
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        WindowFixture::settle();
        QTest::keyClick(other.windowHandle(), Qt::Key_Down);
        QTest::keyClick(f.window()->windowHandle(), Qt::Key_Space);
        QCOMPARE(f.day(), u"*A B"_s);
        // Pasting lines works from any window.
        QGuiApplication::clipboard()->setText(u"C\nD"_s);
        QTest::keyClick(other.windowHandle(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.day(), u"*A B C D"_s);
    }

    void shouldUndoInTheFocusedFieldFirstThenInTheStore() {
        WindowFixture f;
        f.start(u"A"_s);
        f.time.advance(1000);
        f.store().addLines(u"B"_s, false);
        f.time.advance(1000);

        f.composer()->setFocus();
        QTest::keyClicks(f.composer(), u"typed"_s);
        QVERIFY(f.press(u"Ctrl+Z"_s));
        QCOMPARE(f.composer()->toPlainText(), QString());
        QCOMPARE(f.day(), u"A B"_s);
        QVERIFY(f.press(u"Ctrl+Y"_s));
        QCOMPARE(f.composer()->toPlainText(), u"typed"_s);

        WindowFixture::clearFocus();
        QVERIFY(f.press(u"Ctrl+Z"_s));
        QCOMPARE(f.day(), u"A"_s);
        QVERIFY(f.press(u"Ctrl+Shift+Z"_s));
        QCOMPARE(f.day(), u"A B"_s);
        QVERIFY(f.press(u"Ctrl+Z, Ctrl+Y"_s));
        QCOMPARE(f.day(), u"A B"_s);
        QCOMPARE(f.composer()->toPlainText(), u"typed"_s);
    }

    void shouldSendUnusedKeysOnToTheMenus() {
        WindowFixture f;
        f.start(u"*A *B C"_s);
        // Stand-ins for menu items with the same keys.
        QAction selectAll(u"Select All"_s);
        selectAll.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
        QAction moveDown(u"Move Down"_s);
        moveDown.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
        f.window()->addAction(&selectAll);
        f.window()->addAction(&moveDown);
        QSignalSpy selectAllFired(&selectAll, &QAction::triggered);
        QSignalSpy moveDownFired(&moveDown, &QAction::triggered);

        // Ctrl+Down with two selected is not used: the menu gets it.
        QTest::keyClick(f.window()->windowHandle(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(moveDownFired.count(), 1);
        QCOMPARE(f.day(), u"*A *B C"_s);
        // Ctrl+A is the list's: the menu item does not fire as well.
        QTest::keyClick(f.window()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.day(), u"*A *B *C"_s);
        QCOMPARE(selectAllFired.count(), 0);
        // Until nothing is shown.
        TodoList items = f.store().items();
        for (TodoItem& item : items)
            item.repeats = item.clearedToday = true;
        f.store().setItems(items);
        QTest::keyClick(f.window()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(selectAllFired.count(), 1);
    }

    void shouldClearASelectionThatAClickLeftUnchanged_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("target"); // a task's row, or "" for empty list space
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("after");
        const Qt::KeyboardModifiers none;
        QTest::newRow("empty space") << u"*A B"_s << u""_s << none << u"*A B"_s << u"A B"_s;
        QTest::newRow("the only selected row")
            << u"*A B"_s << u"A"_s << none << u"*A B"_s << u"A B"_s;
        QTest::newRow("another row is kept")
            << u"*A B"_s << u"B"_s << none << u"A *B"_s << u"A *B"_s;
        QTest::newRow("Ctrl keeps")
            << u"*A B"_s << u""_s << Qt::KeyboardModifiers(Qt::ControlModifier) << u"*A B"_s
            << u"*A B"_s;
        QTest::newRow("Shift keeps")
            << u"*A B"_s << u""_s << Qt::KeyboardModifiers(Qt::ShiftModifier) << u"*A B"_s
            << u"*A B"_s;
        QTest::newRow("Alt does not keep")
            << u"*A B"_s << u""_s << Qt::KeyboardModifiers(Qt::AltModifier) << u"*A B"_s
            << u"A B"_s;
    }
    void shouldClearASelectionThatAClickLeftUnchanged() {
        QFETCH(QString, day);
        QFETCH(QString, target);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, clicked);
        QFETCH(QString, after);
        WindowFixture f;
        f.start(day);
        QWidget* list = f.window()->findChild<QWidget*>(u"taskList"_s);
        QWidget* on = target.isEmpty() ? list : f.row(target);
        QVERIFY(on);
        const QPoint at = target.isEmpty() ? QPoint(list->width() / 2, list->height() - 4)
                                           : QPoint(on->width() - 60, 6);
        f.click(on, at, modifiers);
        QCOMPARE(f.day(), clicked); // the views had the click first
        f.time.advance(0);
        QCOMPARE(f.day(), after);
    }

    void shouldClearTheArchiveSelectionWhileTheArchiveIsShown() {
        WindowFixture f;
        f.start(u"*A"_s);
        const TaskId entry = QUuid::createUuid();
        f.store().setArchive(
            {ArchiveDay{u"2026-06-14"_s, {ArchivedItem{entry, u"old"_s, true, {}}}}});
        f.ui().setShowingArchive(true);
        f.sel().setArchiveSelection({entry});
        WindowFixture::settle();
        f.click(f.view, QPoint(f.view->width() / 2, f.view->height() / 2));
        f.time.advance(0);
        QVERIFY(f.sel().archiveSelection().isEmpty());
        QCOMPARE(f.day(), u"*A"_s);
    }
};

QTEST_MAIN(KeyMonitorTest)
#include "tst_key_monitor.moc"
