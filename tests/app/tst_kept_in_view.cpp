// What the user works on comes into view: the task the keys select, the field being edited, a
// task just added or pasted, and the note line opened in the archive pane. Keys go through the
// real window; the window has reduced motion, so every scroll ends at once.
#include "views/archive/archive_past_view.h"
#include "views/archive/archive_timeline.h"
#include "views/archive/archive_view.h"
#include "views/archive/scheduled_editing.h"
#include "views/archive/scheduled_field.h"
#include "views/archive/scheduled_row.h"
#include "views/common/text_block.h"
#include "views/today/row_view.h"
#include "views/today/task_list_view.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// Where a widget lies in the visible part of the scroll area that holds it.
QRect inViewport(const QWidget* widget, const QAbstractScrollArea* area) {
    return QRect(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
}

bool shows(const QAbstractScrollArea* area, const QWidget* widget) {
    return widget && widget->isVisible() &&
           area->viewport()->rect().contains(inViewport(widget, area));
}

QString letters(int count) {
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(QString(QChar(u'A' + i)));
    return words.join(u' ');
}

} // namespace

class KeptInViewTest : public QObject {
    Q_OBJECT

    static QScrollArea* list(const WindowFixture& f) { return f.view->listScroll(); }
    static int scrolled(const WindowFixture& f) { return list(f)->verticalScrollBar()->value(); }
    // The row of the list, not a measuring copy of it.
    static RowView* row(const WindowFixture& f, const QString& text) {
        return f.view->taskList()->row(f.id(text));
    }
    static QLineEdit* editor(const WindowFixture& f, const QString& text, const char* name) {
        RowView* r = row(f, text);
        auto* field = r ? r->findChild<QLineEdit*>(QLatin1String(name)) : nullptr;
        return field && field->isVisible() ? field : nullptr;
    }
    static void scrollTo(const WindowFixture& f, int value) {
        list(f)->verticalScrollBar()->setValue(value);
        WindowFixture::settle();
    }

private Q_SLOTS:
    void shouldFollowTheSelectionWithTheLeastScroll() {
        WindowFixture f;
        f.start(letters(12));
        QVERIFY(list(f)->verticalScrollBar()->maximum() > 0); // twelve tasks do not fit
        f.click(row(f, u"A"_s), {160, 6});
        for (int i = 0; i < 11; ++i)
            QVERIFY(f.press(Qt::Key_Down));
        QCOMPARE(f.day(), letters(11) + u" *L"_s);
        // The last row stands at the bottom edge, not further up.
        const QRect last = inViewport(row(f, u"L"_s), list(f));
        QVERIFY(shows(list(f), row(f, u"L"_s)));
        QCOMPARE(last.bottom(), list(f)->viewport()->rect().bottom());

        // Back up one step, the view stays; all the way up, the first row is at the top edge.
        const int before = scrolled(f);
        QVERIFY(f.press(Qt::Key_Up));
        QCOMPARE(scrolled(f), before);
        for (int i = 0; i < 10; ++i)
            QVERIFY(f.press(Qt::Key_Up));
        QVERIFY(shows(list(f), row(f, u"A"_s)));
        QCOMPARE(inViewport(row(f, u"A"_s), list(f)).top(), 0);

        // Shift+Down extends the selection downwards and the view follows its lead.
        f.click(row(f, u"H"_s), {160, 6});
        for (int i = 0; i < 4; ++i)
            QVERIFY(f.press(u"Shift+Down"_s));
        QCOMPARE(f.sel().selection().size(), 5);
        QVERIFY(shows(list(f), row(f, u"L"_s)));

        // Select All is no place to go to: the view stays where it is.
        scrollTo(f, 0);
        QVERIFY(f.press(u"Ctrl+A"_s));
        QCOMPARE(f.sel().selection().size(), 12);
        QCOMPARE(scrolled(f), 0);
    }

    void shouldShowTheNoteOpenedOnTheBottomRow() {
        WindowFixture f;
        f.start(letters(12));
        // The last row that shows at least in part.
        QWidget* bottom = nullptr;
        QString text;
        for (const QString& t : letters(12).split(u' ')) {
            if (inViewport(row(f, t), list(f)).top() < list(f)->viewport()->height()) {
                bottom = row(f, t);
                text = t;
            }
        }
        QVERIFY(bottom);
        f.click(bottom, {160, 6});
        QVERIFY(f.press(Qt::Key_Return));
        QVERIFY(shows(list(f), editor(f, text, "titleEditor")));
        QVERIFY(f.press(Qt::Key_Tab));
        QLineEdit* note = editor(f, text, "noteEditor");
        QVERIFY(note && note->hasFocus());
        QVERIFY(shows(list(f), note));
        QTest::keyClicks(note, u"seen"_s);
        QCOMPARE(f.item(text).notes, QStringList{u"seen"_s});
    }

    void shouldShowWhatIsAddedToAScrolledList_data() {
        QTest::addColumn<QString>("added");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Return at the end")
            << u"Call the bank"_s << false << QStringList{u"Call the bank"_s};
        QTest::newRow("Return, pinned to the top")
            << u"Pay rent !"_s << false << QStringList{u"Pay rent"_s};
        QTest::newRow("a paste of three lines")
            << u"One\nTwo\nThree"_s << true << QStringList{u"One"_s, u"Two"_s, u"Three"_s};
    }
    void shouldShowWhatIsAddedToAScrolledList() {
        QFETCH(QString, added);
        QFETCH(bool, pasted);
        QFETCH(QStringList, shown);
        WindowFixture f;
        f.start(letters(16));
        const int middle = list(f)->verticalScrollBar()->maximum() / 2;
        scrollTo(f, middle);
        f.composer()->setFocus();
        WindowFixture::settle();
        if (pasted) {
            QGuiApplication::clipboard()->setText(added);
            QVERIFY(f.press(u"Ctrl+V"_s));
        } else {
            QTest::keyClicks(f.composer(), added);
            QTest::keyClick(f.composer(), Qt::Key_Return);
            WindowFixture::settle();
        }
        for (const QString& text : shown) {
            QVERIFY2(row(f, text), qPrintable(text));
            QVERIFY2(shows(list(f), row(f, text)), qPrintable(text));
        }
        QVERIFY(f.composer()->hasFocus());
    }

    void shouldShowTheNoteLineOpenedFromAScheduledTitle() {
        WindowFixture f;
        f.start(u"A"_s);
        ScheduledList scheduled;
        for (int day = 16; day <= 29; ++day)
            scheduled.append({QUuid::createUuid(), u"2026-06-%1"_s.arg(day),
                              TodoItem::make(u"Due on the %1th"_s.arg(day))});
        f.store().setScheduled(scheduled);
        f.ui().setShowingArchive(true);
        WindowFixture::settle();
        f.time.advance(50);
        auto* pane = f.window()->findChild<ArchiveView*>();
        QScrollArea* area = pane->scrollArea();
        // The pane opens with the past at the top; scrolled up, the row of the nearest day
        // stands at the bottom edge.
        const ScheduledItem& nearest = f.store().scheduled().first();
        ScheduledRow* row = pane->timeline()->scheduledRow(nearest.id);
        const int bottom = row->geometry().bottom() + 1 - area->viewport()->height();
        area->verticalScrollBar()->setValue(bottom);
        WindowFixture::settle();
        QVERIFY(shows(area, row));

        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(4, 8));
        WindowFixture::settle();
        QVERIFY(row->titleField()->hasFocus());
        QTest::keyClick(row->titleField(), Qt::Key_Down);
        WindowFixture::settle();
        QVERIFY(row->noteField()->hasFocus());
        QVERIFY(shows(area, row->noteField()));
    }

    void shouldFollowTheArchiveSelection() {
        WindowFixture f;
        f.start(u"A"_s);
        ArchiveDay day{u"2026-06-14"_s, {}};
        for (int i = 0; i < 30; ++i)
            day.items.append({QUuid::createUuid(), u"Filed %1"_s.arg(i), true, {}});
        f.store().setArchive({day});
        f.ui().setShowingArchive(true);
        WindowFixture::settle();
        WindowFixture::clearFocus();
        auto* pane = f.window()->findChild<ArchiveView*>();
        ArchivePastView* past = pane->timeline()->past();
        const auto shown = [&](int i) {
            const QRect entry = past->entryRect(day.items[i].id).translated(past->pos());
            const QRect view(QPoint(0, pane->scrollArea()->verticalScrollBar()->value()),
                             pane->scrollArea()->viewport()->size());
            return view.contains(entry);
        };
        QVERIFY(!shown(29));
        for (int i = 0; i < 30; ++i)
            QVERIFY(f.press(Qt::Key_Down));
        QCOMPARE(f.sel().archiveLeadID(), day.items[29].id);
        QVERIFY(shown(29));
        QVERIFY(f.press(u"Ctrl+A"_s));
        QVERIFY(shown(29));
        for (int i = 0; i < 29; ++i)
            QVERIFY(f.press(Qt::Key_Up));
        QVERIFY(shown(0));
    }
};

QTEST_MAIN(KeptInViewTest)
#include "tst_kept_in_view.moc"
