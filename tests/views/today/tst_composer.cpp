#include "view_fixture.h"
#include "views/common/view_colours.h"
#include "views/today/add_field.h"

#include <QTextBlock>
#include <QTextLayout>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

// A coloured range as the test names it: a for the accent red, s for the secondary colour,
// i for secondary italic.
using Marks = QList<std::tuple<int, int, char>>;

class ComposerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_fixture.reset(); }

    void shouldCommitOnReturnForToday();
    void shouldCommitOnAltReturnForTomorrow();
    void shouldBreakTheLineOnShiftReturn_data();
    void shouldBreakTheLineOnShiftReturn();
    void shouldDiscardABlankEntry();
    void shouldColourTheEntrySyntax_data();
    void shouldColourTheEntrySyntax();
    void shouldColourEachLineOnItsOwn();
    void shouldGrowOneLineAtATime();
    void shouldBrightenAndEmptyTheSelectionWhenFocused();
    void shouldKeepTypedQuotesAndDashes();
    void shouldDrawANewPlaceholderAtOnce();

private:
    Composer* composer() { return m_fixture->view->composer(); }
    Marks marksOfBlock(const QTextBlock& block) const;

    std::unique_ptr<ViewFixture> m_fixture;
};

void ComposerTest::init() {
    m_fixture = std::make_unique<ViewFixture>();
    m_fixture->start({task(u"Existing"_s)});
    QVERIFY(composer()->hasFocus()); // the field takes the focus when it is created
}

void ComposerTest::shouldCommitOnReturnForToday() {
    QTest::keyClicks(composer(), u"Buy milk !"_s);
    QTest::keyClick(composer(), Qt::Key_Return);
    QVERIFY(composer()->text().isEmpty());
    QVERIFY(composer()->hasFocus());
    const TodoItem* added = m_fixture->find(u"Buy milk"_s);
    QVERIFY(added && added->pinnedTop);
    QVERIFY(m_fixture->view->taskList()->row(added->id));
}

void ComposerTest::shouldCommitOnAltReturnForTomorrow() {
    QTest::keyClicks(composer(), u"Renew passport"_s);
    QTest::keyClick(composer(), Qt::Key_Return, Qt::AltModifier);
    QVERIFY(composer()->text().isEmpty());
    QCOMPARE(m_fixture->store().tomorrow().size(), 1);
    QCOMPARE(m_fixture->store().tomorrow().first().text, u"Renew passport"_s);
    QCOMPARE(m_fixture->store().items().size(), 1);
}

void ComposerTest::shouldBreakTheLineOnShiftReturn_data() {
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift") << int(Qt::ShiftModifier);
    QTest::newRow("Shift+Alt") << int(Qt::ShiftModifier | Qt::AltModifier);
    QTest::newRow("Shift+Ctrl") << int(Qt::ShiftModifier | Qt::ControlModifier);
}

void ComposerTest::shouldBreakTheLineOnShiftReturn() {
    QFETCH(int, modifiers);
    QTest::keyClicks(composer(), u"Shop"_s);
    QTest::keyClick(composer(), Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
    QTest::keyClicks(composer(), u" milk"_s);
    QCOMPARE(composer()->text(), u"Shop\n milk"_s);
    QCOMPARE(composer()->document()->blockCount(), 2);
    QCOMPARE(m_fixture->store().items().size(), 1);
    QTest::keyClick(composer(), Qt::Key_Return);
    const TodoItem* added = m_fixture->find(u"Shop"_s);
    QVERIFY(added);
    QCOMPARE(added->notes, QStringList{u"milk"_s});
}

void ComposerTest::shouldDiscardABlankEntry() {
    QTest::keyClicks(composer(), u"  "_s);
    QTest::keyClick(composer(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(composer(), u"\t"_s);
    QTest::keyClick(composer(), Qt::Key_Return);
    QVERIFY(composer()->text().isEmpty());
    QCOMPARE(m_fixture->store().items().size(), 1);
    QCOMPARE(m_fixture->store().undoCount(), 1); // only the fixture's own assignment
}

Marks ComposerTest::marksOfBlock(const QTextBlock& block) const {
    Marks marks;
    const QColor accent = toneColour(m_fixture->view->composer(), Tone::accent);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        const bool italic = range.format.fontItalic();
        const bool red = range.format.foreground().color() == accent;
        marks.append({range.start, range.length, italic ? 'i' : red ? 'a' : 's'});
    }
    std::sort(marks.begin(), marks.end());
    return marks;
}

void ComposerTest::shouldColourTheEntrySyntax_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Marks>("marks");
    QTest::newRow("pin") << u"Call mum !"_s << Marks{{9, 1, 'a'}};
    QTest::newRow("pin without space") << u"Call mum!"_s << Marks{};
    QTest::newRow("repeat and pin") << u"Gym * !"_s << Marks{{4, 1, 's'}, {6, 1, 'a'}};
    QTest::newRow("weekdays") << u"Stand-up *w"_s << Marks{{9, 2, 's'}};
    QTest::newRow("capital W") << u"Stand-up *W"_s << Marks{};
    QTest::newRow("star glued") << u"Water*"_s << Marks{};
    QTest::newRow("first word alone") << u"!"_s << Marks{};
    QTest::newRow("first word marker") << u"* Gym"_s << Marks{};
    QTest::newRow("date token") << u"email Sam the deck >12/9"_s << Marks{{18, 6, 's'}};
    QTest::newRow("no day") << u"email Sam the deck >soon"_s << Marks{};
    QTest::newRow("pin before token") << u"Pay rent ! >12/9"_s << Marks{{9, 1, 'a'}, {10, 6, 's'}};
    QTest::newRow("token and note")
        << u"Pay rent ! >12/9 // ring first"_s << Marks{{10, 6, 's'}, {16, 14, 'i'}};
    QTest::newRow("notes") << u"Book flights // check baggage // aisle seat"_s
                           << Marks{{12, 31, 'i'}};
    QTest::newRow("empty note") << u"Book flights //"_s << Marks{{12, 3, 'i'}};
    QTest::newRow("trailing slash") << u"Book flights /"_s << Marks{{12, 2, 'i'}};
    QTest::newRow("token then slash") << u"Pay >12/9 /"_s << Marks{{9, 2, 'i'}};
    QTest::newRow("indented first line") << u" milk !"_s << Marks{{0, 7, 'i'}};
    QTest::newRow("tab") << u"\teggs"_s << Marks{{0, 5, 'i'}};
}

void ComposerTest::shouldColourTheEntrySyntax() {
    QFETCH(QString, text);
    QFETCH(Marks, marks);
    composer()->setText(text);
    QCOMPARE(marksOfBlock(composer()->document()->firstBlock()), marks);
    QCOMPARE(composer()->text(), text); // the colours are not part of the text
}

void ComposerTest::shouldColourEachLineOnItsOwn() {
    QTest::keyClicks(composer(), u"Gym !"_s);
    QTest::keyClick(composer(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(composer(), u"Run *"_s);
    const QTextBlock first = composer()->document()->firstBlock();
    QCOMPARE(marksOfBlock(first), (Marks{{4, 1, 'a'}}));
    QCOMPARE(marksOfBlock(first.next()), (Marks{{4, 1, 's'}}));
}

void ComposerTest::shouldGrowOneLineAtATime() {
    const int line = composer()->lineHeight();
    QCOMPARE(composer()->height(), line);
    QTest::keyClicks(composer(), u"One"_s);
    QTest::keyClick(composer(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(composer(), u"Two"_s);
    QTest::keyClick(composer(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(composer()->height(), 3 * line);
    QTest::keyClick(composer(), Qt::Key_Backspace);
    QCOMPARE(composer()->height(), 2 * line);
    composer()->setText(QString(400, u'x')); // wraps at the field's width
    QVERIFY(composer()->height() > 2 * line);
    QCOMPARE(composer()->height() % line, 0);
    composer()->setText(QString());
    QCOMPARE(composer()->height(), line);
    QCOMPARE(composer()->sizeHint().width(), 200);
}

void ComposerTest::shouldBrightenAndEmptyTheSelectionWhenFocused() {
    AddField* field = m_fixture->view->addField();
    QCOMPARE(field->backgroundOpacity(), 0.08);
    composer()->clearFocus();
    QCOMPARE(field->backgroundOpacity(), 0.05);
    QVERIFY(!m_fixture->view->addFocused());
    m_fixture->sel->selectOnly(m_fixture->store().items().first().id);
    composer()->setFocus();
    QVERIFY(m_fixture->view->addFocused());
    QVERIFY(m_fixture->sel->selection().isEmpty());
}

void ComposerTest::shouldKeepTypedQuotesAndDashes() {
    QTest::keyClicks(composer(), u"Say \"hi\" -- 'now'"_s);
    QCOMPARE(composer()->text(), u"Say \"hi\" -- 'now'"_s);
}

void ComposerTest::shouldDrawANewPlaceholderAtOnce() {
    // GIVEN the empty field on screen, its placeholder drawn
    struct PaintCount : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } painted;
    QApplication::processEvents();
    composer()->viewport()->installEventFilter(&painted);
    // WHEN the placeholder changes, as it does with the language
    composer()->setPlaceholder(u"Aufgabe hinzufügen"_s);
    QApplication::processEvents();
    // THEN the field draws it, not only once something else repaints the field
    QCOMPARE(composer()->placeholderText(), u"Aufgabe hinzufügen"_s);
    QVERIFY(painted.count > 0);
}

QTEST_MAIN(ComposerTest)
#include "tst_composer.moc"
