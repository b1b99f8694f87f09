#include "view_fixture.h"
#include "views/common/tool_tips.h"
#include "views/today/composer.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

int widest(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    int most = 0;
    for (const QString& line : text.split(u'\n'))
        most = qMax(most, metrics.horizontalAdvance(line));
    return most;
}

const QString helpLine = u"Return adds · Shift+Return for another line · Alt+Return for tomorrow · "
                         u"\"task // note\" attaches a note · trailing ! pins, * repeats, *w "
                         u"repeats Mon–Fri"_s;

} // namespace

// Tooltips wrap at a readable width, between words where they can.
class ToolTipsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldWrapAtAReadableWidth_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines"); // at least
        QTest::newRow("the help line") << helpLine << 3;
        QTest::newRow("a short tooltip stays") << u"Pin to top"_s << 1;
        QTest::newRow("an address without spaces")
            << u"https://example.org/"_s + u"a-very-long-path-segment/"_s.repeated(6) << 2;
        QTest::newRow("the tomorrow list keeps its lines")
            << u"Call the bank\n\nRenew the passport before the trip in June, with photos"_s << 3;
        QTest::newRow("Japanese, which has no spaces")
            << u"戻るで追加・シフトと戻るで改行・オルトと戻るで明日に追加・メモを付けるには"_s
                   .repeated(2)
            << 2;
    }
    void shouldWrapAtAReadableWidth() {
        QFETCH(QString, text);
        QFETCH(int, lines);
        const QFont font = QToolTip::font();
        const QString shown = toolTips::wrapped(text, font);
        QVERIFY2(widest(shown, font) <= toolTips::readableWidth, qPrintable(shown));
        QVERIFY2(shown.count(u'\n') + 1 >= lines, qPrintable(shown));
        // Nothing is lost: only line breaks come in, in place of spaces or between letters.
        QString joined = shown;
        joined.remove(u'\n');
        QString original = text;
        original.remove(u'\n');
        original.remove(u' ');
        joined.remove(u' ');
        QCOMPARE(joined, original);
        if (widest(text, font) <= toolTips::readableWidth)
            QCOMPARE(shown, text);
    }

    void shouldShowTheEntryFieldsHelpLineWrapped() {
        // GIVEN the today window, whose entry field has the long help line
        ViewFixture f;
        f.start({task(u"A"_s)});
        Composer* field = f.view->composer();
        QVERIFY(widest(field->toolTip(), QToolTip::font()) > toolTips::readableWidth);
        // WHEN the pointer rests on the field
        QHelpEvent event(QEvent::ToolTip, QPoint(20, 5), field->mapToGlobal(QPoint(20, 5)));
        QApplication::sendEvent(field, &event);
        // THEN its tooltip shows wrapped; the field's own tooltip stays one line
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), toolTips::wrapped(field->toolTip(), QToolTip::font()));
        QVERIFY(QToolTip::text().contains(u'\n'));
        QVERIFY(!field->toolTip().contains(u'\n'));
        QToolTip::hideText();
    }
};

QTEST_MAIN(ToolTipsTest)
#include "tst_tool_tips.moc"
