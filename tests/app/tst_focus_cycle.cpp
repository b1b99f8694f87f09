#include "app/login_item.h"
#include "app/menus.h"
#include "views/common/focus_ring.h"
#include "window_fixture.h"

#include <QContextMenuEvent>
#include <QMenu>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// The window with its menus, so that the menu button is among the controls.
struct FocusFixture {
    WindowFixture f;
    std::unique_ptr<AppMenus> menus;

    explicit FocusFixture(const QString& day = u"A B"_s, bool archive = false) {
        f.start(day);
        menus = std::make_unique<AppMenus>(
            f.delegate->menuServices(),
            std::make_unique<LoginItem>(u"io.github.wendle.Wendle"_s, u"/usr/bin/wendle"_s));
        if (archive) {
            f.store().setArchive(
                {{u"2026-06-14"_s, {{QUuid::createUuid(), u"Filed"_s, true, {}}}}});
            f.ui().setShowingArchive(true);
            WindowFixture::settle();
            f.time.advance(50);
        }
        WindowFixture::clearFocus();
    }
    ~FocusFixture() { menus.reset(); }

    QWidget* named(const QString& name) const { return f.window()->findChild<QWidget*>(name); }
    QString focused() const {
        const QWidget* widget = QApplication::focusWidget();
        return widget ? widget->objectName() : u"none"_s;
    }
    // Presses each key in turn; the names of the widgets that had the focus after each.
    QStringList walk(const QString& keys) {
        QStringList seen;
        for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts)) {
            f.press(QKeySequence::fromString(key, QKeySequence::PortableText)[0]);
            seen.append(focused());
        }
        return seen;
    }
    const FocusRing* ring() const { return f.window()->findChild<FocusRing*>(); }
};

} // namespace

class FocusCycleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldMoveBetweenThePartsWithF6_data();
    void shouldMoveBetweenThePartsWithF6();
    void shouldTabThroughTheControlsAsTheWindowReads_data();
    void shouldTabThroughTheControlsAsTheWindowReads();
    void shouldLetAFocusedButtonHaveSpaceAndReturn();
    void shouldRingOnlyWhatTheKeyboardReached();
    void shouldOpenTheSelectedTasksMenuWithTheMenuKey();
};

void FocusCycleTest::shouldMoveBetweenThePartsWithF6_data() {
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QString>("start"); // what has the focus first
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("seen");

    const QStringList forward{u"taskList"_s, u"closeButton"_s, u"composer"_s};
    QTest::newRow("F6 from the entry field, round")
        << false << u"composer"_s << u"F6 F6 F6"_s << forward;
    QTest::newRow("Ctrl+Tab as F6")
        << false << u"composer"_s << u"Ctrl+Tab Ctrl+Tab Ctrl+Tab"_s << forward;
    QTest::newRow("Shift+F6 the other way")
        << false << u"composer"_s << u"Shift+F6 Shift+F6 Shift+F6"_s
        << QStringList{u"closeButton"_s, u"taskList"_s, u"composer"_s};
    QTest::newRow("Ctrl+Shift+Tab as Shift+F6")
        << false << u"composer"_s << u"Ctrl+Shift+Tab"_s << QStringList{u"closeButton"_s};
    // After a click on a row the keys act on the list: it is where F6 starts from.
    QTest::newRow("from the list, the focus nowhere")
        << false << u"none"_s << u"F6 Shift+F6"_s << QStringList{u"closeButton"_s, u"taskList"_s};
    QTest::newRow("from any control to the entry field")
        << false << u"menuButton"_s << u"F6"_s << QStringList{u"composer"_s};
    QTest::newRow("the archive: search, entries, controls")
        << true << u"archiveSearch"_s << u"F6 F6 F6"_s
        << QStringList{u"archivePast"_s, u"closeButton"_s, u"archiveSearch"_s};
}

void FocusCycleTest::shouldMoveBetweenThePartsWithF6() {
    QFETCH(bool, archive);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QStringList, seen);
    FocusFixture t(u"A B"_s, archive);
    if (start != u"none")
        t.named(start)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(t.focused(), start);
    QCOMPARE(t.walk(keys), seen);
}

void FocusCycleTest::shouldTabThroughTheControlsAsTheWindowReads_data() {
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("seen");
    // The entry field keeps Tab for its notes: Tab ends there, and Shift+Tab too.
    QTest::newRow("today") << false << u"closeButton"_s << u"Tab Tab Tab Tab Tab Tab"_s
                           << QStringList{u"minimiseButton"_s, u"menuButton"_s, u"taskList"_s,
                                          u"archiveButton"_s,  u"composer"_s,   u"composer"_s};
    QTest::newRow("back") << false << u"archiveButton"_s << u"Shift+Tab Shift+Tab"_s
                          << QStringList{u"taskList"_s, u"menuButton"_s};
    QTest::newRow("not out of the entry field")
        << false << u"composer"_s << u"Shift+Tab"_s << QStringList{u"composer"_s};
    QTest::newRow("the archive") << true << u"closeButton"_s << u"Tab Tab Tab Tab Tab Tab"_s
                                 << QStringList{u"minimiseButton"_s, u"menuButton"_s,
                                                u"archivePast"_s,    u"todayButton"_s,
                                                u"archiveSearch"_s,  u"closeButton"_s};
}

void FocusCycleTest::shouldTabThroughTheControlsAsTheWindowReads() {
    QFETCH(bool, archive);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QStringList, seen);
    FocusFixture t(u"A B"_s, archive);
    t.named(start)->setFocus(Qt::TabFocusReason);
    QCOMPARE(t.walk(keys), seen);
}

void FocusCycleTest::shouldLetAFocusedButtonHaveSpaceAndReturn() {
    // GIVEN a selected task, an archive, and the Archive button focused from the keyboard
    FocusFixture t(u"*A B"_s);
    t.f.store().setArchive({{u"2026-06-14"_s, {{QUuid::createUuid(), u"Filed"_s, true, {}}}}});
    t.named(u"archiveButton"_s)->setFocus(Qt::TabFocusReason);
    // WHEN Space is pressed THEN the button acts, and the selection is not ticked
    t.f.press(Qt::Key_Space);
    QVERIFY(t.f.ui().showingArchive());
    QVERIFY(!t.f.item(u"A"_s).done);
    // and the keyboard goes on to the archive's entries
    QCOMPARE(t.focused(), u"archivePast"_s);
    QCOMPARE(t.ring()->target(), t.named(u"archivePast"_s));
    // WHEN Return is pressed on the Today button THEN it acts as well
    t.named(u"todayButton"_s)->setFocus(Qt::TabFocusReason);
    t.f.press(Qt::Key_Return);
    QVERIFY(!t.f.ui().showingArchive());
}

void FocusCycleTest::shouldRingOnlyWhatTheKeyboardReached() {
    FocusFixture t;
    // WHEN F6 moves the focus to the list THEN the ring is around the list's visible part
    t.named(u"composer"_s)->setFocus(Qt::MouseFocusReason);
    QCOMPARE(t.ring()->target(), nullptr);
    t.f.press(Qt::Key_F6);
    QWidget* list = t.named(u"taskList"_s);
    QCOMPARE(t.ring()->target(), list);
    const QRect shown(list->mapTo(t.f.window(), list->visibleRegion().boundingRect().topLeft()),
                      list->visibleRegion().boundingRect().size());
    QVERIFY(t.ring()->geometry().contains(shown));
    // and it follows the keyboard to the controls
    t.f.press(Qt::Key_F6);
    QCOMPARE(t.ring()->target(), t.named(u"closeButton"_s));
    // WHEN the user clicks THEN it goes, and a field focused by the mouse gets none
    t.f.click(t.f.row(u"A"_s), {5, 5});
    QCOMPARE(t.ring()->target(), nullptr);
    t.named(u"composer"_s)->setFocus(Qt::MouseFocusReason);
    QCOMPARE(t.ring()->target(), nullptr);
    // nor does the entry field reached by F6: its caret shows where the keyboard is
    t.named(u"taskList"_s)->setFocus(Qt::ShortcutFocusReason);
    t.f.press(Qt::ShiftModifier | Qt::Key_F6);
    QCOMPARE(t.focused(), u"composer"_s);
    QCOMPARE(t.ring()->target(), nullptr);
}

void FocusCycleTest::shouldOpenTheSelectedTasksMenuWithTheMenuKey() {
    // GIVEN B selected, the list focused from the keyboard
    FocusFixture t(u"A *B C"_s);
    QWidget* list = t.named(u"taskList"_s);
    list->setFocus(Qt::ShortcutFocusReason);
    // WHEN the Menu key is pressed (the platform sends it as a context menu request)
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5),
                          list->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list, &key);
    // THEN B's menu opens under B's row, and acts on B
    QVERIFY(key.isAccepted());
    auto* menu = t.f.row(u"B"_s)->findChild<QMenu*>(u"rowMenu"_s);
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    QVERIFY(menu->geometry().top() >= t.f.row(u"B"_s)->mapToGlobal(QPoint(0, 0)).y());
    menu->close();
    delete menu;
    // and with nothing selected it opens nothing
    t.f.sel().setSelection({});
    QContextMenuEvent again(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            list->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list, &again);
    QVERIFY(!t.f.window()->findChild<QMenu*>(u"rowMenu"_s));
}

QTEST_MAIN(FocusCycleTest)
#include "tst_focus_cycle.moc"
