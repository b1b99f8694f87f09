#include "language/date_token.h"
#include "language/i18n.h"
#include "scoped_env.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using namespace wendle;
using wendle::test::ScopedEnv;

namespace {

// A Monday morning in London.
const QDateTime midJune(QDate(2026, 6, 15), QTime(10, 0));

} // namespace

class TestDateToken : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { I18n::setLang(u"en"_s); }

    void shouldParseTokens_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QByteArray>("region");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("expected"); // null: not a date token

        const QByteArray gb = "en_GB.UTF-8";
        const QString en = u"en"_s;
        const auto row = [&](const char* name, const QString& token, QDate expected,
                             const QByteArray& region = "en_GB.UTF-8",
                             const QString& lang = u"en"_s, const QDateTime& now = midJune) {
            QTest::newRow(name) << token << region << lang << now << expected;
        };

        // Numeric: day and month in the region's order when both could be either.
        row("day first, en_GB", u"12/9"_s, QDate(2026, 9, 12));
        row("month first, en_US", u"12/9"_s, QDate(2026, 12, 9), "en_US.UTF-8");
        row("day first, de_DE", u"12.9"_s, QDate(2026, 9, 12), "de_DE.UTF-8");
        row("month first, ja_JP", u"12/9"_s, QDate(2026, 12, 9), "ja_JP.UTF-8");
        row("month first, ko_KR", u"12/9"_s, QDate(2026, 12, 9), "ko_KR.UTF-8");
        row("region, not interface language", u"12/9"_s, QDate(2026, 9, 12), gb, u"ja"_s);
        row("second number is the day", u"5/13"_s, QDate(2027, 5, 13), "en_US.UTF-8");
        row("first number is the day", u"13/5"_s, QDate(2027, 5, 13), "en_US.UTF-8");
        row("13/13", u"13/13"_s, QDate());
        row("0/5", u"0/5"_s, QDate());
        row("32/1", u"32/1"_s, QDate());
        row("plus signs", u"+12/+9"_s, QDate(2026, 9, 12));
        row("separators in a row count once", u"12//9"_s, QDate(2026, 9, 12));
        row("hyphens", u"1-2-27"_s, QDate(2027, 2, 1));
        row("spaces inside", u"12 / 9"_s, QDate());
        row("trimmed", u"  22/9\t"_s, QDate(2026, 9, 22));

        // Year roll and past dates.
        row("passed this year rolls", u"5/6"_s, QDate(2027, 6, 5));
        row("today rolls", u"15/6"_s, QDate(2027, 6, 15));
        row("tomorrow", u"16/6"_s, QDate(2026, 6, 16));
        row("today with year", u"15/6/26"_s, QDate());
        row("two-digit year", u"1.2.27"_s, QDate(2027, 2, 1));
        row("four-digit year", u"1/2/2027"_s, QDate(2027, 2, 1));
        row("past year not corrected", u"1/2/26"_s, QDate());
        row("year beyond day keys", u"1/2/10000"_s, QDate());
        row("third piece no number", u"16/6/x"_s, QDate(2026, 6, 16));
        row("new year's eve rolls into January", u"1/1"_s, QDate(2027, 1, 1), gb, en,
            QDateTime(QDate(2026, 12, 31), QTime(23, 0)));
        // 23:30 UTC is already 16 June in London.
        row("today is the local day", u"16/6"_s, QDate(2027, 6, 16), gb, en,
            QDateTime(QDate(2026, 6, 15), QTime(23, 30), QTimeZone::utc()));

        // The day check.
        row("31/2", u"31/2"_s, QDate());
        row("31/4", u"31/4"_s, QDate());
        row("29/2 without a leap year ahead", u"29/2"_s, QDate());
        row("29/2 next year", u"29/2"_s, QDate(2028, 2, 29), gb, en,
            QDateTime(QDate(2027, 6, 15), QTime(10, 0)));
        row("29/2 this year", u"29/2"_s, QDate(2028, 2, 29), gb, en,
            QDateTime(QDate(2028, 1, 10), QTime(10, 0)));

        // ISO: strict and final.
        row("ISO", u"2026-09-22"_s, QDate(2026, 9, 22), "en_US.UTF-8");
        row("ISO past", u"2026-03-05"_s, QDate());
        row("ISO today", u"2026-06-15"_s, QDate());
        row("short ISO fields are numeric", u"2026-3-5"_s, QDate());
        row("impossible ISO date", u"2026-02-30"_s, QDate());

        // Month names: the interface language's, and British English always.
        row("day month", u"22 September"_s, QDate(2026, 9, 22));
        row("capitals", u"22 SEPTEMBER"_s, QDate(2026, 9, 22));
        row("month day", u"September 22"_s, QDate(2026, 9, 22));
        row("with year", u"22 September 2026"_s, QDate(2026, 9, 22));
        row("with past year", u"22 September 2025"_s, QDate());
        row("passed this year rolls, month name", u"3 March"_s, QDate(2027, 3, 3));
        row("CLDR abbreviation", u"22 Sept"_s, QDate(2026, 9, 22));
        row("not a CLDR abbreviation", u"22 Sep"_s, QDate());
        row("British in German", u"22 September"_s, QDate(2026, 9, 22), gb, u"de"_s);
        row("German in German", u"22 März"_s, QDate(2027, 3, 22), gb, u"de"_s);
        row("German abbreviation", u"22 sept."_s, QDate(2026, 9, 22), gb, u"de"_s);
        row("German in English", u"22 März"_s, QDate(), gb, en);
        row("French", u"1 octobre"_s, QDate(2026, 10, 1), gb, u"fr"_s);
        row("Dutch lower case", u"mei 3"_s, QDate(2027, 5, 3), gb, u"nl"_s);
        row("29 February ahead", u"29 february"_s, QDate(2028, 2, 29), gb, en,
            QDateTime(QDate(2027, 6, 15), QTime(10, 0)));
        row("29 February, no leap year ahead", u"29 February"_s, QDate());
        row("31 September", u"31 September"_s, QDate());
        row("prefix of a month", u"22 septemberx"_s, QDate());
        // ICU reads any decimal digits, also beyond the BMP.
        row("Arabic-Indic day", u"٢٢ September"_s, QDate(2026, 9, 22));
        row("mathematical digits", u"𝟐𝟐 September"_s, QDate(2026, 9, 22));

        row("empty", QString(), QDate());
        row("blank", u"  \t "_s, QDate());
        row("word", u"later"_s, QDate());
    }

    void shouldParseTokens() {
        QFETCH(QString, token);
        QFETCH(QByteArray, region);
        QFETCH(QString, lang);
        QFETCH(QDateTime, now);
        QFETCH(QDate, expected);
        ScopedEnv env;
        env.setRegion(region);
        I18n::setLang(lang);
        QCOMPARE(parseDateToken(token, now).value_or(QDate()), expected);
    }

    void shouldExtractTheLastToken_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rest"); // null: nothing extracted
        QTest::addColumn<QString>("dayKey");

        QTest::newRow("numeric") << u"Buy stamps >12/9"_s << u"Buy stamps"_s << u"2026-09-12"_s;
        QTest::newRow("space after marker")
            << u"Buy stamps > 22/9"_s << u"Buy stamps"_s << u"2026-09-22"_s;
        QTest::newRow("month name")
            << u"Call the bank > 22 September"_s << u"Call the bank"_s << u"2026-09-22"_s;
        QTest::newRow("last marker only") << u"A > B >3/4"_s << u"A > B"_s << u"2027-04-03"_s;
        QTest::newRow("last marker not a date") << u"A >3/4 > B"_s << QString() << QString();
        QTest::newRow("marker alone") << u">12/9"_s << QString() << QString();
        QTest::newRow("only blanks before") << u"   >12/9"_s << QString() << QString();
        QTest::newRow("no space before marker") << u"Buy stamps>12/9"_s << QString() << QString();
        QTest::newRow("not a date") << u"Buy stamps >soon"_s << QString() << QString();
        QTest::newRow("past date") << u"Buy stamps >2026-01-01"_s << QString() << QString();
        QTest::newRow("tabs trimmed")
            << u"\tBuy stamps\t >22/9"_s << u"Buy stamps"_s << u"2026-09-22"_s;
        QTest::newRow("line breaks kept")
            << u"Buy stamps\n >22/9"_s << u"Buy stamps\n"_s << u"2026-09-22"_s;
    }

    void shouldExtractTheLastToken() {
        QFETCH(QString, text);
        QFETCH(QString, rest);
        QFETCH(QString, dayKey);
        ScopedEnv env;
        env.setRegion("en_GB.UTF-8");
        const auto result = extractDateToken(text, midJune);
        QCOMPARE(result.has_value(), !rest.isNull());
        if (result) {
            QCOMPARE(result->first, rest);
            QCOMPARE(result->second, dayKey);
        }
    }

    void shouldFollowALanguageSwitch() {
        ScopedEnv env;
        env.setRegion("en_GB.UTF-8");
        I18n::setLang(u"de"_s);
        QCOMPARE(parseDateToken(u"22 März"_s, midJune), QDate(2027, 3, 22));
        I18n::setLang(u"it"_s);
        QCOMPARE(parseDateToken(u"22 März"_s, midJune), std::nullopt);
        QCOMPARE(parseDateToken(u"22 marzo"_s, midJune), QDate(2027, 3, 22));
        I18n::setLang(u"de"_s);
        QCOMPARE(parseDateToken(u"22 März"_s, midJune), QDate(2027, 3, 22));
    }

    void shouldShowDaysInTheInterfaceLanguage_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << u"en"_s << u"2026-09-22"_s << u"Tue, 22 Sept 2026"_s;
        QTest::newRow("German") << u"de"_s << u"2026-09-22"_s << u"Di., 22. Sept. 2026"_s;
        QTest::newRow("Japanese") << u"ja"_s << u"2026-09-22"_s << u"2026年9月22日(火)"_s;
        QTest::newRow("not a day") << u"en"_s << u"not a day"_s << u"not a day"_s;
        QTest::newRow("impossible day") << u"de"_s << u"2026-02-30"_s << u"2026-02-30"_s;
    }

    void shouldShowDaysInTheInterfaceLanguage() {
        QFETCH(QString, lang);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        I18n::setLang(lang);
        QCOMPARE(prettyDay(key), expected);
    }

    void shouldReadNumericDatesInTheRegionsOrder_data() {
        QTest::addColumn<QByteArray>("region");
        QTest::addColumn<bool>("monthFirst");
        QTest::newRow("en_GB") << QByteArray("en_GB.UTF-8") << false;
        QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << true;
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << false;
        QTest::newRow("nl_NL") << QByteArray("nl_NL.UTF-8") << false;
        QTest::newRow("ja_JP") << QByteArray("ja_JP.UTF-8") << true;
        QTest::newRow("zh_TW") << QByteArray("zh_TW.UTF-8") << true;
        QTest::newRow("ko_KR") << QByteArray("ko_KR.UTF-8") << true;
        QTest::newRow("C") << QByteArray("C") << true;
    }

    void shouldReadNumericDatesInTheRegionsOrder() {
        QFETCH(QByteArray, region);
        QFETCH(bool, monthFirst);
        ScopedEnv env;
        env.setRegion(region);
        I18n::setLang(u"de"_s); // the interface language plays no part
        QCOMPARE(numericMonthFirst(), monthFirst);
    }
};

QTEST_GUILESS_MAIN(TestDateToken)
#include "tst_date_token.moc"
