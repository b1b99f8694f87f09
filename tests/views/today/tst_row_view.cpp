#include "language/date_token.h"
#include "view_fixture.h"
#include "views/common/inline_editor.h"
#include "views/common/note_line.h"
#include "views/common/symbol_button.h"
#include "views/common/text_block.h"
#include "views/today/check_dot.h"
#include "views/today/repeat_mark.h"

#include <QFontMetrics>
#include <QImage>
#include <QMenu>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

class RowViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldEndTitleEdits_data();
    void shouldEndTitleEdits();
    void shouldPreviewTheDayOfATokenWhileTyping();
    void shouldKeepTheStartOfTheTitleInViewBesideThePreview_data();
    void shouldKeepTheStartOfTheTitleInViewBesideThePreview();
    void shouldKeepTheRowsHeightWhenAFieldOpens_data();
    void shouldKeepTheRowsHeightWhenAFieldOpens();
    void shouldEndTheEditWhenFocusMovesAway();
    void shouldEndTheEditOfATaskThatTheDayChangeFiled();
    void shouldLeaveNotesAsTheyWereAfterAddNoteAndEscape();
    void shouldRemoveANoteClearedByEditing();
    void shouldOfferAddNoteUpToNineNotes();
    void shouldSetTheRepeatChoice();
    void shouldAlignTheRepeatTitleWithTheItems();
    void shouldTickOnlyItsOwnTaskWithTheDot();
    void shouldShowPinAsButtonOnlyOnHover();
    void shouldOfferTheFirstWebAddress();
    void shouldDrawDoneTasksStruckAndDim();
};

namespace {

// Opens the row's title for editing by a double click, as the user does.
InlineEditor* openTitle(ViewFixture& f, const TaskId& id) {
    RowView* row = f.row(id);
    QTest::mouseDClick(row, Qt::LeftButton, {}, ViewFixture::blank(row));
    QApplication::processEvents();
    return row->titleEditor();
}

void retype(InlineEditor* editor, const QString& text) {
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
}

} // namespace

void RowViewTest::shouldEndTitleEdits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("stored"); // empty: the task is gone from today
    QTest::addColumn<QString>("sentTo");
    QTest::newRow("trimmed on Escape")
        << u"  Call mum  "_s << int(Qt::Key_Escape) << u"Call mum"_s << QString();
    QTest::newRow("emptied on Return") << u""_s << int(Qt::Key_Return) << QString() << QString();
    QTest::newRow("blank on Escape") << u"   "_s << int(Qt::Key_Escape) << QString() << QString();
    QTest::newRow("token sends") << u"Email Sam >12/9 "_s << int(Qt::Key_Return) << QString()
                                 << u"2026-09-12"_s;
}

void RowViewTest::shouldEndTitleEdits() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, stored);
    QFETCH(QString, sentTo);
    // GIVEN the title of a selected task open for editing
    const TodoList items{task(u"First"_s), task(u"Second"_s)};
    ViewFixture f;
    f.start(items);
    InlineEditor* editor = openTitle(f, items[0].id);
    QVERIFY(editor && editor->hasFocus());
    QCOMPARE(f.sel->editingID(), items[0].id);
    QVERIFY(!f.row(items[0].id)->titleText()->isVisible());
    // WHEN
    retype(editor, typed);
    QTest::keyClick(editor, Qt::Key(key));
    QApplication::processEvents();
    // THEN
    QVERIFY(!f.sel->editingID());
    QVERIFY(!f.sel->selection().contains(items[0].id));
    if (stored.isEmpty()) {
        QCOMPARE(f.texts(), QList<QString>{u"Second"_s});
    } else {
        QCOMPARE(f.texts().first(), stored);
        QVERIFY(f.row(items[0].id)->titleText()->isVisible());
    }
    if (!sentTo.isEmpty()) {
        QCOMPARE(f.store().scheduled().size(), 1);
        QCOMPARE(f.store().scheduled().first().date, sentTo);
        QCOMPARE(f.store().scheduled().first().item.text, u"Email Sam"_s);
    }
}

void RowViewTest::shouldPreviewTheDayOfATokenWhileTyping() {
    const TodoList items{task(u"Email Sam"_s)};
    ViewFixture f;
    f.start(items);
    InlineEditor* editor = openTitle(f, items[0].id);
    TextBlock* preview = f.row(items[0].id)->datePreview();
    QVERIFY(!preview->isVisible());
    QTest::keyClicks(editor, u" >12/9"_s);
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->text(), u"→ "_s + prettyDay(u"2026-09-12"_s));
    QCOMPARE(f.texts().first(), u"Email Sam >12/9"_s); // every keystroke is stored
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QVERIFY(!preview->isVisible());
}

void RowViewTest::shouldKeepTheStartOfTheTitleInViewBesideThePreview_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("below");
    QTest::newRow("short: the preview beside") << u"Gym"_s << false;
    QTest::newRow("long: the preview on its own line") << u"Return library books"_s << true;
}

void RowViewTest::shouldKeepTheStartOfTheTitleInViewBesideThePreview() {
    QFETCH(QString, title);
    QFETCH(bool, below);
    const TodoList items{task(title)};
    ViewFixture f;
    f.start(items);
    RowView* row = f.row(items[0].id);
    InlineEditor* editor = openTitle(f, items[0].id);
    editor->end(false);
    QTest::keyClicks(editor, u" >2/1"_s);
    TextBlock* preview = row->datePreview();
    QVERIFY(preview->isVisible());
    // The first letter of the title is the one at the field's leading edge: nothing scrolled
    // out of view.
    const QPoint start(InlineEditor::textIndent + 1, editor->height() / 2);
    QCOMPARE(editor->cursorPositionAt(start), 0);
    QVERIFY(QFontMetrics(editor->font()).horizontalAdvance(editor->text()) < editor->width());
    // The preview shows whole, beside the field or on a line of its own below it.
    QCOMPARE(preview->width(), preview->naturalWidth());
    QVERIFY(!preview->geometry().intersects(editor->geometry().adjusted(0, 1, 0, -1)));
    QCOMPARE(preview->y() >= editor->geometry().bottom(), below);
    QVERIFY(row->rect().contains(preview->geometry()));
}

void RowViewTest::shouldKeepTheRowsHeightWhenAFieldOpens_data() {
    QTest::addColumn<bool>("note");
    QTest::addColumn<QString>("textSize");
    for (const QString& size : {u"small"_s, u"medium"_s, u"large"_s}) {
        QTest::newRow(qPrintable(u"title, "_s + size)) << false << size;
        QTest::newRow(qPrintable(u"note, "_s + size)) << true << size;
    }
}

void RowViewTest::shouldKeepTheRowsHeightWhenAFieldOpens() {
    QFETCH(bool, note);
    QFETCH(QString, textSize);
    TodoItem item = task(u"Call Sam"_s);
    item.notes = {u"about the deck"_s, u"and the budget"_s};
    const TodoItem below = task(u"Gym"_s);
    ViewFixture f;
    f.start({item, below}, {{u"textSize"_s, textSize}});
    RowView* row = f.row(item.id);
    const int height = row->height();
    const int next = f.row(below.id)->y();
    const TextBlock* text = note ? static_cast<TextBlock*>(row->noteLines()[0]) : row->titleText();
    const int baseline = text->y() + text->firstBaseline();
    // WHEN the title or the first note opens for editing
    if (note) {
        QTest::mouseDClick(row->noteLines()[0], Qt::LeftButton);
        for (int turn = 0; turn < 3; ++turn) // the edit begins, then the field takes the focus
            QApplication::processEvents();
    } else {
        openTitle(f, item.id);
    }
    InlineEditor* editor = note ? row->noteEditor() : row->titleEditor();
    QVERIFY(editor && editor->hasFocus());
    // THEN the row keeps its height, the rows below stay, and the text stays on its baseline
    QCOMPARE(row->height(), height);
    QCOMPARE(row->heightForWidth(row->width()), height);
    QCOMPARE(f.row(below.id)->y(), next);
    QCOMPARE(editor->y() + editor->baselineOffset(), baseline);
}

void RowViewTest::shouldEndTheEditWhenFocusMovesAway() {
    const TodoList items{task(u"First"_s), task(u"Second"_s)};
    ViewFixture f;
    f.start(items);
    InlineEditor* editor = openTitle(f, items[0].id);
    retype(editor, u"First, edited "_s);
    f.click(items[1].id);
    QApplication::processEvents();
    QVERIFY(!f.sel->editingID());
    QCOMPARE(f.texts().first(), u"First, edited"_s);
    QCOMPARE(f.sel->selection(), QSet<TaskId>{items[1].id});
}

// The row goes while its editor has the focus; the edit ends with it.
void RowViewTest::shouldEndTheEditOfATaskThatTheDayChangeFiled() {
    TodoItem kept = task(u"Pinned"_s);
    kept.pinnedTop = true;
    const TodoList items{task(u"Left open"_s), kept};
    ViewFixture f;
    f.start(items);
    QVERIFY(openTitle(f, items[0].id));
    f.time().advance(14 * 3600 * 1000); // past midnight
    f.store().rolloverIfNeeded();
    QApplication::processEvents();
    QVERIFY(!f.row(items[0].id));
    QVERIFY(!f.sel->editingID());
    QCOMPARE(f.texts(), QList<QString>{u"Pinned"_s});
    QCOMPARE(f.store().archive().first().items.first().text, u"Left open"_s);
}

void RowViewTest::shouldLeaveNotesAsTheyWereAfterAddNoteAndEscape() {
    TodoItem item = task(u"Shop"_s);
    item.notes = {u"milk"_s};
    ViewFixture f;
    f.start({item});
    QVERIFY(f.chooseFromMenu(item.id, u"addNoteAction"_s));
    QCOMPARE(f.sel->noteEditingID(), item.id);
    QCOMPARE(f.sel->noteEditingIndex(), 1);
    InlineEditor* editor = f.row(item.id)->noteEditor();
    QVERIFY(editor && editor->hasFocus());
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!f.sel->noteEditingID());
    QCOMPARE(f.store().items().first().notes, QStringList{u"milk"_s});
}

void RowViewTest::shouldRemoveANoteClearedByEditing() {
    TodoItem item = task(u"Shop"_s);
    item.notes = {u"milk"_s, u"eggs"_s, u"bread"_s};
    ViewFixture f;
    f.start({item});
    RowView* row = f.row(item.id);
    NoteLine* eggs = row->noteLines()[1];
    QTest::mouseDClick(eggs, Qt::LeftButton, {}, QPoint(2, 2));
    QApplication::processEvents();
    QVERIFY(!f.sel->editingID()); // the note, not the title
    QCOMPARE(f.sel->noteEditingID(), item.id);
    InlineEditor* editor = row->noteEditor();
    QCOMPARE(editor->text(), u"eggs"_s);
    retype(editor, u"  "_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(f.store().items().first().notes, (QStringList{u"milk"_s, u"bread"_s}));
    QCOMPARE(row->noteLines().size(), 2);
}

void RowViewTest::shouldOfferAddNoteUpToNineNotes() {
    TodoItem nine = task(u"Nine"_s);
    TodoItem ten = task(u"Ten"_s);
    for (int i = 0; i < 10; ++i) {
        if (i < 9)
            nine.notes.append(u"n%1"_s.arg(i));
        ten.notes.append(u"n%1"_s.arg(i));
    }
    ViewFixture f;
    f.start({nine, ten});
    std::unique_ptr<QMenu> nineMenu(f.row(nine.id)->makeContextMenu());
    std::unique_ptr<QMenu> tenMenu(f.row(ten.id)->makeContextMenu());
    QVERIFY(nineMenu->findChild<QAction*>(u"addNoteAction"_s));
    QVERIFY(!tenMenu->findChild<QAction*>(u"addNoteAction"_s));
    // the menu's order
    QStringList names;
    for (const QAction* action : tenMenu->actions())
        names.append(action->isSeparator() ? u"|"_s : action->objectName());
    QCOMPARE(names, (QStringList{u"tickAction"_s, u"highlightAction"_s, u"pinAction"_s,
                                 u"tomorrowAction"_s, u"|"_s, u"repeatOff"_s, u"repeatEveryDay"_s,
                                 u"repeatWeekdays"_s, u"|"_s, u"deleteAction"_s}));
}

void RowViewTest::shouldSetTheRepeatChoice() {
    TodoItem item = task(u"Stand-up"_s);
    ViewFixture f;
    f.start({item});
    QVERIFY(f.chooseFromMenu(item.id, u"repeatWeekdays"_s));
    TodoItem stored = f.store().items().first();
    QVERIFY(stored.repeats);
    QCOMPARE(stored.schedule, Schedule::weekdays);
    RepeatMark* mark = f.row(item.id)->repeatMark();
    QVERIFY(mark && mark->isVisible() && mark->weekdays());
    QCOMPARE(mark->toolTip(), u"Repeats Mon–Fri"_s);
    {
        std::unique_ptr<QMenu> menu(f.row(item.id)->makeContextMenu());
        QVERIFY(menu->findChild<QAction*>(u"repeatWeekdays"_s)->isChecked());
        QVERIFY(!menu->findChild<QAction*>(u"repeatOff"_s)->isChecked());
    }
    QVERIFY(f.chooseFromMenu(item.id, u"repeatOff"_s));
    stored = f.store().items().first();
    QVERIFY(!stored.repeats);
    QCOMPARE(stored.schedule, Schedule::weekdays); // kept for later
    QVERIFY(!mark->isVisible());
    QVERIFY(f.chooseFromMenu(item.id, u"repeatEveryDay"_s));
    QCOMPARE(f.store().items().first().schedule, Schedule::everyDay);
    QCOMPARE(mark->toolTip(), u"Repeats every day"_s);
}

namespace {
// The leftmost pixel within a menu's rectangle that is not the background, the menu's frame
// left out.
int leftmostInk(const QImage& image, const QRect& rect) {
    const QRect area = rect.adjusted(3, 3, -3, -3);
    const QColor background = image.pixelColor(area.right(), area.center().y());
    int leftmost = area.right();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x < leftmost; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.lightness() - background.lightness()) > 40) {
                leftmost = x;
                break;
            }
        }
    }
    return leftmost;
}
} // namespace

void RowViewTest::shouldAlignTheRepeatTitleWithTheItems() {
    const TodoList items{task(u"Gym"_s)};
    ViewFixture f;
    f.start(items);
    std::unique_ptr<QMenu> menu(f.row(items[0].id)->makeContextMenu());
    menu->popup(f.view->mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    const QImage image = menu->grab().toImage();
    const auto rectOf = [&](const QString& text) {
        for (QAction* a : menu->actions()) {
            if (a->text() == text)
                return menu->actionGeometry(a);
        }
        return QRect();
    };
    const QRect section = rectOf(u"Repeat"_s);
    QVERIFY(!section.isEmpty());
    // The title sits in the lower part of its section, below the separator line.
    const QRect title = section.adjusted(0, section.height() / 2, 0, 0);
    const int titleStart = leftmostInk(image, title);
    for (const QString& item : {u"Tick"_s, u"Move to tomorrow"_s, u"Delete"_s})
        QVERIFY2(qAbs(leftmostInk(image, rectOf(item)) - titleStart) <= 1, qPrintable(item));
    // and a line still parts the section from the items above it
    QVERIFY(section.height() > rectOf(u"Tick"_s).height());
    menu->close();
}

void RowViewTest::shouldTickOnlyItsOwnTaskWithTheDot() {
    const TodoList items{task(u"A"_s), task(u"B"_s)};
    ViewFixture f;
    f.start(items);
    f.sel->setSelection({items[0].id, items[1].id});
    CheckDot* dot = f.row(items[0].id)->checkDot();
    QCOMPARE(dot->accessibleName(), u"Tick"_s);
    QTest::mouseClick(dot, Qt::LeftButton, {}, QPoint(1, 1)); // within the larger hit area
    QVERIFY(f.find(u"A"_s)->done);
    QVERIFY(!f.find(u"B"_s)->done);
    QVERIFY(dot->done());
    QCOMPARE(dot->accessibleName(), u"Untick"_s);
    QCOMPARE(f.sel->selection().size(), 2);
}

void RowViewTest::shouldShowPinAsButtonOnlyOnHover() {
    TodoItem pinned = task(u"Pay rent"_s);
    pinned.pinnedTop = true;
    const TodoItem plain = task(u"Gym"_s);
    ViewFixture f;
    f.start({pinned, plain});
    RowView* row = f.row(pinned.id);
    SymbolButton* pin = row->pinButton();
    QVERIFY(pin && pin->isVisible());
    QCOMPARE(pin->symbol(), u"pin.fill"_s);
    QVERIFY(pin->testAttribute(Qt::WA_TransparentForMouseEvents)); // a mark, not a button
    QVERIFY(!f.row(plain.id)->pinButton() || !f.row(plain.id)->pinButton()->isVisible());

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), row->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(row, &enter);
    QVERIFY(!pin->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(pin->toolTip(), u"Unpin"_s);
    QTest::mouseClick(pin, Qt::LeftButton);
    QVERIFY(!f.find(u"Pay rent"_s)->pinnedTop);
    QCOMPARE(pin->symbol(), u"pin"_s);
    QCOMPARE(pin->toolTip(), u"Pin to top"_s);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &leave);
    QVERIFY(!pin->isVisible());
}

void RowViewTest::shouldOfferTheFirstWebAddress() {
    const TodoItem linked = task(u"Read example.com/guide then www.other.org"_s);
    const TodoItem unlinked = task(u"Open file:///etc/passwd"_s);
    ViewFixture f;
    f.start({linked, unlinked});
    SymbolButton* link = f.row(linked.id)->linkButton();
    QVERIFY(link && link->isVisible());
    QCOMPARE(link->toolTip(), u"http://example.com/guide"_s);
    QVERIFY(!f.row(unlinked.id)->linkButton());
    // clicking it neither selects nor edits the row
    f.sel->setSelection({});
    QTest::mouseDClick(link, Qt::LeftButton);
    QVERIFY(f.sel->selection().isEmpty());
    QVERIFY(!f.sel->editingID());
}

void RowViewTest::shouldDrawDoneTasksStruckAndDim() {
    TodoItem done = task(u"Post the parcel"_s, true);
    done.notes = {u"tracked"_s};
    done.highlighted = true;
    ViewFixture f;
    f.start({done});
    RowView* row = f.row(done.id);
    QVERIFY(row->titleText()->strikeOut());
    QCOMPARE(row->titleText()->tone(), Tone::secondary);
    QCOMPARE(row->noteLines().first()->opacity(), 0.55);
    // a done, highlighted task shows no highlight: the row paints nothing behind itself
    QImage image(row->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    row->render(&image, {}, {}, QWidget::RenderFlags());
    QCOMPARE(image.pixelColor(row->width() - 3, row->height() / 2).alpha(), 0);
    // undone, the highlight shows
    TodoItem undone = f.store().items().first();
    undone.done = false;
    f.store().setItems({undone});
    image.fill(Qt::transparent);
    row->render(&image, {}, {}, QWidget::RenderFlags());
    QVERIFY(image.pixelColor(row->width() - 3, row->height() / 2).alpha() > 0);
}

QTEST_MAIN(RowViewTest)
#include "tst_row_view.moc"
