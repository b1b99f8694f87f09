#include "archive_fixture.h"
#include "language/date_token.h"
#include "views/archive/scheduled_field.h"
#include "views/common/note_line.h"
#include "views/common/text_block.h"

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

constexpr int idle = -2;
constexpr int title = -1;
const QString asOpened = QStringLiteral("(as opened)");

// Which field of the entry is open: idle, title, or a line index.
int openField(const ScheduledEditing& editing, const TaskId& id) {
    if (editing.editingScheduledID() == id)
        return title;
    if (editing.editingScheduledNoteID() == id && editing.editingScheduledNoteIndex())
        return *editing.editingScheduledNoteIndex();
    return idle;
}

void retype(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

} // namespace

class ArchiveEditingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldWalkBetweenTitleAndNotes_data();
    void shouldWalkBetweenTitleAndNotes();
    void shouldMoveTheEntryToTheDayOfAToken();
    void shouldKeepTheRowsHeightWhenAFieldOpens_data();
    void shouldKeepTheRowsHeightWhenAFieldOpens();
    void shouldKeepTheStartOfTheTitleInViewBesideThePreview();
    void shouldSaveWhenTheFocusLeaves();
    void shouldOpenAnotherFieldWithoutSavingTheFirst();
    void shouldOfferAddNoteBelowTenNotes_data();
    void shouldOfferAddNoteBelowTenNotes();
    void shouldMoveToTodayOrDeleteFromTheMenu();
    void shouldCloseTheFieldOfAnEntryThatAReloadTookAway();

private:
    // Opens the title (title) or a line by a double click, as the user does.
    static ScheduledField* openByDoubleClick(ArchiveFixture& a, const ScheduledItem& entry,
                                             int field);
};

ScheduledField* ArchiveEditingTest::openByDoubleClick(ArchiveFixture& a, const ScheduledItem& entry,
                                                      int field) {
    ScheduledRow* row = a.row(entry);
    if (field == title)
        QTest::mouseDClick(row->titleText(), Qt::LeftButton);
    else
        QTest::mouseDClick(row->noteLines().value(field), Qt::LeftButton);
    QApplication::processEvents();
    return field == title ? row->titleField() : row->noteField();
}

void ArchiveEditingTest::shouldWalkBetweenTitleAndNotes_data() {
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<int>("open");
    QTest::addColumn<QString>("typed"); // asOpened: the text is left as it opened
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("titleAfter"); // null: the entry is gone
    QTest::addColumn<QStringList>("notesAfter");
    QTest::addColumn<int>("openAfter");

    const QString keep = asOpened;
    const QStringList a{u"a"_s};
    const QStringList ab{u"a"_s, u"b"_s};
    const QStringList ten(10, u"n"_s);
    const QString dentist = u"Dentist"_s;
    QTest::newRow("title Down, no notes: a new line")
        << QStringList() << title << keep << int(Qt::Key_Down) << dentist << QStringList{QString()}
        << 0;
    QTest::newRow("title Tab: line 0")
        << a << title << keep << int(Qt::Key_Tab) << dentist << a << 0;
    QTest::newRow("title Down saves the title")
        << a << title << u"Dentist at 9"_s << int(Qt::Key_Down) << u"Dentist at 9"_s << a << 0;
    QTest::newRow("title Return saves trimmed")
        << a << title << u" Dentist at 9 "_s << int(Qt::Key_Return) << u"Dentist at 9"_s << a
        << idle;
    QTest::newRow("title Escape saves nothing")
        << a << title << u"Changed"_s << int(Qt::Key_Escape) << dentist << a << idle;
    QTest::newRow("blank title Return deletes")
        << a << title << u"  "_s << int(Qt::Key_Return) << QString() << QStringList() << idle;
    QTest::newRow("blank title Down deletes")
        << a << title << u""_s << int(Qt::Key_Down) << QString() << QStringList() << idle;
    QTest::newRow("line Down: the next line")
        << ab << 0 << keep << int(Qt::Key_Down) << dentist << ab << 1;
    QTest::newRow("last line Down: a new line") << a << 0 << u"a2"_s << int(Qt::Key_Down) << dentist
                                                << QStringList{u"a2"_s, QString()} << 1;
    QTest::newRow("blank line Down: removed, editing ends")
        << ab << 1 << u" "_s << int(Qt::Key_Down) << dentist << a << idle;
    QTest::newRow("tenth line Down: editing ends")
        << ten << 9 << keep << int(Qt::Key_Down) << dentist << ten << idle;
    QTest::newRow("line 0 Up: saved, the title")
        << a << 0 << u"a2"_s << int(Qt::Key_Up) << dentist << QStringList{u"a2"_s} << title;
    QTest::newRow("emptied line Up: removed, the line before")
        << QStringList{u"a"_s, u"b"_s, u"c"_s} << 2 << u""_s << int(Qt::Key_Up) << dentist << ab
        << 1;
    QTest::newRow("line Return saves trimmed")
        << a << 0 << u" b "_s << int(Qt::Key_Return) << dentist << QStringList{u"b"_s} << idle;
    QTest::newRow("blank line Return removes")
        << ab << 0 << u""_s << int(Qt::Key_Return) << dentist << QStringList{u"b"_s} << idle;
    QTest::newRow("line Escape saves nothing")
        << a << 0 << u"b"_s << int(Qt::Key_Escape) << dentist << a << idle;
}

void ArchiveEditingTest::shouldWalkBetweenTitleAndNotes() {
    QFETCH(QStringList, notes);
    QFETCH(int, open);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, titleAfter);
    QFETCH(QStringList, notesAfter);
    QFETCH(int, openAfter);
    // GIVEN a field of a scheduled task opened by a double click
    const ScheduledItem entry = scheduledOn(u"2026-06-20"_s, u"Dentist"_s, notes);
    ArchiveFixture a;
    a.open({}, {entry, scheduledOn(u"2026-06-21"_s, u"Bins"_s)});
    ScheduledField* field = openByDoubleClick(a, entry, open);
    QVERIFY(field->hasFocus());
    QCOMPARE(openField(a.editing(), entry.id), open);
    // WHEN
    if (typed != asOpened)
        retype(field, typed);
    QTest::keyClick(field, Qt::Key(key));
    QApplication::processEvents();
    // THEN
    const ScheduledItem* stored = a.stored(entry.id);
    QCOMPARE(stored != nullptr, !titleAfter.isNull());
    QCOMPARE(openField(a.editing(), entry.id), openAfter);
    if (!stored)
        return;
    QCOMPARE(stored->item.text, titleAfter);
    QCOMPARE(stored->item.notes, notesAfter);
    // the open field, and only it, shows and has the focus, holding its text
    ScheduledRow* row = a.row(entry);
    QCOMPARE(row->titleField()->isVisible(), openAfter == title);
    QCOMPARE(row->noteField()->isVisible(), openAfter >= 0);
    if (openAfter == title) {
        QVERIFY(row->titleField()->hasFocus());
        QCOMPARE(row->titleField()->text(), stored->item.text);
    } else if (openAfter >= 0) {
        QVERIFY(row->noteField()->hasFocus());
        QCOMPARE(row->noteField()->text(), stored->item.notes.value(openAfter));
    } else {
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }
}

void ArchiveEditingTest::shouldMoveTheEntryToTheDayOfAToken() {
    // GIVEN the title field open
    const ScheduledItem entry = scheduledOn(u"2026-06-20"_s, u"Dentist"_s);
    const ScheduledItem other = scheduledOn(u"2026-06-20"_s, u"Bins"_s);
    ArchiveFixture a;
    a.open({}, {entry, other});
    ScheduledField* field = openByDoubleClick(a, entry, title);
    // WHEN a date token is typed, the day shows beside the field
    QTest::keyClicks(field, u" >20/9"_s);
    TextBlock* preview = a.row(entry)->datePreview();
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->text(), u"→ "_s + prettyDay(u"2026-09-20"_s));
    QVERIFY(preview->x() > field->x());
    // and Return moves the entry into that day's group
    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();
    const ScheduledItem* stored = a.stored(entry.id);
    QVERIFY(stored);
    QCOMPARE(stored->date, u"2026-09-20"_s);
    QCOMPARE(stored->item.text, u"Dentist"_s);
    const QList<TextBlock*> headers = a.timeline()->futureHeaders();
    QCOMPARE(headers.size(), 2);
    QCOMPARE(headers.first()->text(), u"Sun, 20 Sept"_s);
    QCOMPARE(a.timeline()->scheduledRows().first()->entryID(), entry.id);
    QVERIFY(!a.row(entry)->datePreview()->isVisible());
}

void ArchiveEditingTest::shouldKeepTheRowsHeightWhenAFieldOpens_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("title") << title;
    QTest::newRow("line 0") << 0;
    QTest::newRow("line 1") << 1;
}

void ArchiveEditingTest::shouldKeepTheRowsHeightWhenAFieldOpens() {
    QFETCH(int, field);
    const ScheduledItem entry = scheduledOn(u"2026-06-20"_s, u"Dentist"_s, {u"at 9"_s, u"bus"_s});
    const ScheduledItem next = scheduledOn(u"2026-06-20"_s, u"Bins"_s);
    ArchiveFixture a;
    a.open({}, {entry, next});
    ScheduledRow* row = a.row(entry);
    const int height = row->height();
    const int below = a.row(next)->y();
    const TextBlock* text = field == title ? row->titleText() : row->noteLines()[field];
    const int baseline = text->y() + text->firstBaseline();
    ScheduledField* opened = openByDoubleClick(a, entry, field);
    QVERIFY(opened->hasFocus());
    QCOMPARE(row->height(), height);
    QCOMPARE(a.row(next)->y(), below);
    QCOMPARE(opened->y() + opened->baselineOffset(), baseline);
}

void ArchiveEditingTest::shouldKeepTheStartOfTheTitleInViewBesideThePreview() {
    const ScheduledItem entry = scheduledOn(u"2026-06-20"_s, u"Return library books"_s);
    ArchiveFixture a;
    a.open({}, {entry});
    ScheduledField* field = openByDoubleClick(a, entry, title);
    field->end(false);
    QTest::keyClicks(field, u" >2/1"_s);
    TextBlock* preview = a.row(entry)->datePreview();
    QVERIFY(preview->isVisible());
    QCOMPARE(field->cursorPositionAt(QPoint(InlineEditor::textIndent + 1, field->height() / 2)), 0);
    QCOMPARE(preview->width(), preview->naturalWidth());
    QVERIFY(preview->y() >= field->geometry().bottom()); // on a line of its own
}

void ArchiveEditingTest::shouldSaveWhenTheFocusLeaves() {
    // GIVEN a note line being edited
    const ScheduledItem entry = scheduledOn(u"2026-06-20"_s, u"Dentist"_s, {u"at 9"_s});
    ArchiveFixture a;
    a.open({}, {entry});
    ScheduledField* field = openByDoubleClick(a, entry, 0);
    retype(field, u"at 10"_s);
    // WHEN the user clicks on empty space of the pane
    ArchiveTimeline* timeline = a.timeline();
    QTest::mouseClick(timeline, Qt::LeftButton, {},
                      QPoint(timeline->width() / 2, timeline->height() - 5));
    QApplication::processEvents();
    // THEN
    QCOMPARE(a.stored(entry.id)->item.notes, QStringList{u"at 10"_s});
    QCOMPARE(openField(a.editing(), entry.id), idle);
}

void ArchiveEditingTest::shouldOpenAnotherFieldWithoutSavingTheFirst() {
    // GIVEN a title being edited
    const ScheduledItem first = scheduledOn(u"2026-06-20"_s, u"Dentist"_s);
    const ScheduledItem second = scheduledOn(u"2026-06-21"_s, u"Bins"_s);
    ArchiveFixture a;
    a.open({}, {first, second});
    retype(openByDoubleClick(a, first, title), u"Changed"_s);
    // a single click on another task leaves it open
    QTest::mouseClick(a.row(second)->titleText(), Qt::LeftButton);
    QCOMPARE(openField(a.editing(), first.id), title);
    QVERIFY(a.row(first)->titleField()->hasFocus());
    // WHEN another title is double-clicked
    ScheduledField* field = openByDoubleClick(a, second, title);
    // THEN
    QCOMPARE(a.stored(first.id)->item.text, u"Dentist"_s);
    QCOMPARE(openField(a.editing(), first.id), idle);
    QCOMPARE(openField(a.editing(), second.id), title);
    QVERIFY(field->hasFocus());
    QVERIFY(!a.row(first)->titleField()->isVisible());
}

void ArchiveEditingTest::shouldOfferAddNoteBelowTenNotes_data() {
    QTest::addColumn<int>("notes");
    QTest::addColumn<bool>("offered");
    QTest::newRow("none") << 0 << true;
    QTest::newRow("nine") << 9 << true;
    QTest::newRow("ten") << 10 << false;
}

void ArchiveEditingTest::shouldOfferAddNoteBelowTenNotes() {
    QFETCH(int, notes);
    QFETCH(bool, offered);
    // GIVEN
    const ScheduledItem entry =
        scheduledOn(u"2026-06-20"_s, u"Dentist"_s, QStringList(notes, u"n"_s));
    ArchiveFixture a;
    a.open({}, {entry});
    ScheduledRow* row = a.row(entry);
    // WHEN
    const bool chosen = a.chooseFromMenu(row, QPoint(row->width() / 2, 5), u"scheduledRowMenu"_s,
                                         u"addNoteAction"_s);
    // THEN a new empty line is open for typing
    QCOMPARE(chosen, offered);
    QCOMPARE(a.stored(entry.id)->item.notes.size(), offered ? notes + 1 : notes);
    if (offered) {
        QCOMPARE(a.stored(entry.id)->item.notes.last(), QString());
        QCOMPARE(openField(a.editing(), entry.id), notes);
        QVERIFY(row->noteField()->hasFocus());
    }
}

void ArchiveEditingTest::shouldMoveToTodayOrDeleteFromTheMenu() {
    // GIVEN
    const ScheduledItem moved = scheduledOn(u"2026-06-20"_s, u"Dentist"_s);
    const ScheduledItem deleted = scheduledOn(u"2026-06-21"_s, u"Bins"_s);
    ArchiveFixture a;
    a.open({}, {moved, deleted});
    // WHEN
    QVERIFY(a.chooseFromMenu(a.row(moved), QPoint(5, 5), u"scheduledRowMenu"_s,
                             u"moveToTodayAction"_s));
    QVERIFY(
        a.chooseFromMenu(a.row(deleted), QPoint(5, 5), u"scheduledRowMenu"_s, u"deleteAction"_s));
    // THEN
    QVERIFY(a.store().scheduled().isEmpty());
    QCOMPARE(a.f.texts(), QList<QString>{u"Dentist"_s});
    QVERIFY(a.timeline()->scheduledRows().isEmpty());
    QVERIFY(!a.timeline()->rule()->isVisible());
}

void ArchiveEditingTest::shouldCloseTheFieldOfAnEntryThatAReloadTookAway() {
    // GIVEN a title being edited
    const ScheduledItem kept = scheduledOn(u"2026-06-20"_s, u"Dentist"_s);
    const ScheduledItem removed = scheduledOn(u"2026-06-21"_s, u"Bins"_s);
    ArchiveFixture a;
    a.open({}, {kept, removed});
    retype(openByDoubleClick(a, removed, title), u"Bins and recycling"_s);
    // WHEN another program's version without its entry is taken in
    StoreFixture& files = a.f.storeFixture;
    std::optional<DayFile> theirs = files.readDayFile();
    QVERIFY(theirs);
    theirs->scheduled = ScheduledList{kept};
    files.writeDayFile(*theirs);
    files.watcher.fire(FileEvent::writtenInPlace);
    a.f.time().advance(300);
    QApplication::processEvents();
    // THEN the field is closed, nothing of it saved, and the pane goes on working
    QCOMPARE(openField(a.editing(), removed.id), idle);
    QVERIFY(!a.row(removed));
    QCOMPARE(a.store().scheduled(), ScheduledList{kept});
    retype(openByDoubleClick(a, kept, title), u"Dentist at 9"_s);
    QTest::keyClick(a.row(kept)->titleField(), Qt::Key_Return);
    QCOMPARE(a.stored(kept.id)->item.text, u"Dentist at 9"_s);
}

QTEST_MAIN(ArchiveEditingTest)
#include "tst_archive_editing.moc"
