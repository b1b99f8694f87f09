#include "views/common/archive_text.h"

#include <QFontMetricsF>
#include <QRandomGenerator>
#include <QTest>
#include <QTextLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

// The height Qt's own layout gives the text, wrapped as the archive wraps it.
int laidOut(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return int(std::ceil(qMax(y, QFontMetricsF(font).height())));
}

// Task texts as the archive holds them: two to seven words, some accented, some with
// punctuation, now and then one longer than a narrow line.
QStringList sampleTexts() {
    const QStringList words =
        u"call pay book email buy fix plan review send water clean write read check order ring "
        u"Zoë café Müller naïve façade Ångström déjà-vu plumber dentist invoice report deck "
        u"slides groceries rent tickets garden bank school parcel, again. Why? "
        u"Überweisungsbestätigungsformular 2026 it's"_s.split(u' ');
    QRandomGenerator rnd(11);
    QStringList texts;
    for (int t = 0; t < 600; ++t) {
        QStringList picked;
        for (int n = rnd.bounded(2, 12); n > 0; --n)
            picked.append(words[rnd.bounded(int(words.size()))]);
        texts.append(picked.join(u' '));
    }
    return texts;
}

} // namespace

// Years of archive are measured from the advances of their characters; what is measured so must
// be what the layout draws, or rows overlap.
class ArchiveTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldMeasureAsTheLayoutDoes_data() {
        QTest::addColumn<QFont>("font");
        QFont sans = QFont();
        sans.setPixelSize(13);
        QFont small = sans;
        small.setPixelSize(11);
        QFont serif(u"serif"_s);
        serif.setPixelSize(16);
        QTest::newRow("13 px") << sans;
        QTest::newRow("11 px") << small;
        QTest::newRow("serif 16 px") << serif;
    }
    void shouldMeasureAsTheLayoutDoes() {
        QFETCH(QFont, font);
        const ArchiveText text(font);
        int counted = 0;
        int wrapped = 0;
        for (const QString& sample : sampleTexts()) {
            for (int width = 60; width <= 320; width += 7) {
                const int expected = laidOut(sample, font, width);
                QVERIFY2(text.height(sample, width) == expected,
                         qPrintable(u"'%1' at %2 px"_s.arg(sample).arg(width)));
                if (expected > text.lineHeight()) {
                    ++wrapped;
                    counted += text.linesAtSpaces(sample, width).has_value() ? 1 : 0;
                }
            }
        }
        // Many wrapped texts are told without a layout, or the comparison proves little.
        QVERIFY2(counted * 3 > wrapped, qPrintable(u"%1 of %2"_s.arg(counted).arg(wrapped)));
    }
};

QTEST_MAIN(ArchiveTextTest)
#include "tst_archive_text.moc"
