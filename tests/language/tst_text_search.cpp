#include "language/text_search.h"

#include <QTest>

#include <random>

using namespace Qt::StringLiterals;
using namespace wendle;

class TestTextSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldFindFoldedText_data() {
        QTest::addColumn<QString>("haystack");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("found");

        QTest::newRow("ASCII any case") << u"Pay the RENT"_s << u"rent"_s << true;
        QTest::newRow("ASCII absent") << u"Pay the rent"_s << u"tax"_s << false;
        QTest::newRow("empty needle") << u"Anything"_s << QString() << true;
        QTest::newRow("empty haystack") << QString() << u"a"_s << false;
        QTest::newRow("needle longer") << u"ab"_s << u"abc"_s << false;
        QTest::newRow("sharp s in text") << u"Hauptstraße 5"_s << u"STRASSE"_s << true;
        QTest::newRow("sharp s in needle") << u"HAUPTSTRASSE"_s << u"straße"_s << true;
        QTest::newRow("accents significant") << u"Éclair au café"_s << u"eclair"_s << false;
        QTest::newRow("accents any case") << u"Éclair au café"_s << u"ÉCLAIR"_s << true;
        QTest::newRow("decomposed text") << u"cafe\u0301 noir"_s << u"CAFÉ"_s << true;
        QTest::newRow("decomposed is no plain e") << u"cafe\u0301"_s << u"cafe"_s << false;
        QTest::newRow("decomposed needle") << u"Café"_s << u"cafe\u0301"_s << true;
        QTest::newRow("Kelvin sign") << u"20 \u212A"_s << u"20 k"_s << true;
        QTest::newRow("Greek final sigma") << u"ΟΔΟΣ"_s << u"οδος"_s << true;
        QTest::newRow("Cyrillic") << u"Купить МОЛОКО"_s << u"молоко"_s << true;
        QTest::newRow("Japanese") << u"牛乳を買う"_s << u"牛乳"_s << true;
        QTest::newRow("decomposed kana") << u"か\u3099っこう"_s << u"がっこう"_s << true;
        QTest::newRow("Hangul jamo") << u"\u1100\u1161 \uB098"_s << u"가 나"_s << true;
        QTest::newRow("Korean") << u"우유 사기"_s << u"사기"_s << true;
        QTest::newRow("emoji") << u"Party 🎉 at Zoë's"_s << u"ZOË"_s << true;
        QTest::newRow("ligature") << u"\uFB01le report"_s << u"FILE"_s << true;
        const QString longText = QString(300, u'x') + u"Ångström"_s;
        QTest::newRow("long text") << longText << u"ångström"_s << true;
    }

    void shouldFindFoldedText() {
        QFETCH(QString, haystack);
        QFETCH(QString, needle);
        QFETCH(bool, found);
        QCOMPARE(containsFolded(haystack, needle), found);
        QCOMPARE(FoldedNeedle(needle).isFoundIn(haystack), found);
    }

    // The quick paths fold some characters without ICU; each must fold exactly as ICU does, next
    // to ASCII in a short text and inside a text long enough for the block scan.
    void shouldFoldEveryCharacterAsIcuDoes() {
        for (char32_t c = 1; c < 0x10000; ++c) {
            if (c >= 0xD800 && c < 0xE000)
                continue;
            const QString single = QChar(char16_t(c));
            const QString text = u"a"_s + single + u"b"_s;
            const QString upper = u"A"_s + single + u"B"_s;
            const QString longText = u"Pay the rent"_s + single + u"tomorrow"_s;
            const QString longUpper = u"PAY THE RENT"_s + single + u"TOMORROW"_s;
            const FoldedNeedle folded(foldForSearch(text));
            const FoldedNeedle spanning(foldForSearch(longText.mid(9, 5)));
            if (!folded.isFoundIn(text) || !folded.isFoundIn(upper) ||
                !spanning.isFoundIn(longText) || !spanning.isFoundIn(longUpper))
                QFAIL(qPrintable(u"U+%1"_s.arg(uint(c), 4, 16, QChar(u'0'))));
        }
    }

    // Texts long enough for the block scan, with the characters that fold or compose in
    // unusual ways at every kind of position, against folding both sides with ICU.
    void shouldAgreeWithFoldingBothSides() {
        const QString alphabet =
            u"aAbBsSkKiIfFlL xX.éÉàÀßẞſ\u212Aµμσς\u0301\u0307\u0323İıçÇÿŸ牛か\u3099가\uFB01"_s;
        std::mt19937 random(11);
        const auto pick = [&](int count) {
            QString text;
            std::uniform_int_distribution<qsizetype> at(0, alphabet.size() - 1);
            for (int i = 0; i < count; ++i)
                text.append(alphabet[at(random)]);
            return text;
        };
        std::uniform_int_distribution<int> length(0, 40);
        std::uniform_int_distribution<int> needleLength(1, 4);
        for (int round = 0; round < 20000; ++round) {
            const QString haystack = pick(length(random));
            QString needle;
            if (round % 2 == 0 && haystack.size() > 4) {
                std::uniform_int_distribution<qsizetype> from(0, haystack.size() - 4);
                needle = haystack.mid(from(random), needleLength(random));
                needle = round % 4 == 0 ? needle.toUpper() : needle;
            } else {
                needle = pick(needleLength(random));
            }
            const bool expected = foldForSearch(haystack).contains(foldForSearch(needle));
            if (FoldedNeedle(needle).isFoundIn(haystack) != expected)
                QFAIL(qPrintable(u"'%1' in '%2'"_s.arg(needle, haystack)));
        }
    }
};

QTEST_GUILESS_MAIN(TestTextSearch)
#include "tst_text_search.moc"
