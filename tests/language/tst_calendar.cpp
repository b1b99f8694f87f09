#include "language/calendar.h"
#include "language/i18n.h"
#include "scoped_env.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using namespace wendle;
using wendle::test::ScopedEnv;

class TestCalendar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { I18n::setLang(u"en"_s); }

    void shouldWriteDayKeysOfTheLocalDay_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("expected");
        const auto utc = [](int y, int m, int d, int h, int min) {
            return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
        };
        QTest::newRow("winter, GMT") << utc(2026, 3, 28, 23, 30) << u"2026-03-28"_s;
        QTest::newRow("summer, BST moves the day") << utc(2026, 3, 29, 23, 30) << u"2026-03-30"_s;
        QTest::newRow("new year's eve") << utc(2026, 12, 31, 23, 59) << u"2026-12-31"_s;
    }

    void shouldWriteDayKeysOfTheLocalDay() {
        QFETCH(QDateTime, moment);
        QFETCH(QString, expected);
        QCOMPARE(calendar::dayKey(moment), expected);
    }

    void shouldWriteGregorianAsciiDayKeysInAnyRegion_data() {
        QTest::addColumn<QByteArray>("region");
        QTest::newRow("Thai (Buddhist calendar)") << QByteArray("th_TH.UTF-8");
        QTest::newRow("Egyptian Arabic (Arabic-Indic digits)") << QByteArray("ar_EG.UTF-8");
        QTest::newRow("Persian (Persian calendar)") << QByteArray("fa_IR.UTF-8");
    }

    void shouldWriteGregorianAsciiDayKeysInAnyRegion() {
        QFETCH(QByteArray, region);
        ScopedEnv env;
        env.setRegion(region);
        env.set("LANG", region);
        QCOMPARE(calendar::dayKey(QDate(2026, 9, 22)), u"2026-09-22"_s);
        QCOMPARE(calendar::dateFromDayKey(u"2026-09-22"), QDate(2026, 9, 22));
    }

    void shouldReadOnlyWellFormedDayKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("plain") << u"2026-09-22"_s << QDate(2026, 9, 22);
        QTest::newRow("leap day") << u"2028-02-29"_s << QDate(2028, 2, 29);
        QTest::newRow("no leap day") << u"2026-02-29"_s << QDate();
        QTest::newRow("30 February") << u"2026-02-30"_s << QDate();
        QTest::newRow("month 13") << u"2026-13-01"_s << QDate();
        QTest::newRow("short fields") << u"2026-9-22"_s << QDate();
        QTest::newRow("trailing text") << u"2026-09-22x"_s << QDate();
        QTest::newRow("leading space") << u" 2026-09-22"_s << QDate();
        QTest::newRow("slashes") << u"2026/09/22"_s << QDate();
        QTest::newRow("sign") << u"+026-09-22"_s << QDate();
        QTest::newRow("Arabic-Indic digits") << u"٢٠٢٦-٠٩-٢٢"_s << QDate();
        QTest::newRow("empty") << QString() << QDate();
    }

    void shouldReadOnlyWellFormedDayKeys() {
        QFETCH(QString, key);
        QFETCH(QDate, expected);
        QCOMPARE(calendar::dateFromDayKey(key).value_or(QDate()), expected);
    }

    void shouldStartDayAtFirstValidMoment_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("expected");
        QTest::newRow("Santiago skips midnight")
            << QByteArray("America/Santiago") << QDate(2026, 9, 6) << QTime(1, 0);
        QTest::newRow("Beirut skips midnight")
            << QByteArray("Asia/Beirut") << QDate(2026, 3, 29) << QTime(1, 0);
        QTest::newRow("London changes at one")
            << QByteArray("Europe/London") << QDate(2026, 3, 29) << QTime(0, 0);
        QTest::newRow("Santiago, ordinary day")
            << QByteArray("America/Santiago") << QDate(2026, 9, 7) << QTime(0, 0);
    }

    void shouldStartDayAtFirstValidMoment() {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        QFETCH(QTime, expected);
        ScopedEnv env;
        env.set("TZ", zone);
        const QDateTime start = calendar::startOfDay(day);
        QCOMPARE(start.date(), day);
        QCOMPARE(start.time(), expected);
        QCOMPARE(start.addSecs(-1).date(), day.addDays(-1));
        QCOMPARE(calendar::startOfDayKey(calendar::dayKey(day)), start);
        QCOMPARE(calendar::startOfDayKey(u"not a day"), std::nullopt);
    }

    void shouldCompareCalendarDays_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("today");
        QTest::addColumn<bool>("yesterday");
        const QDateTime newYear(QDate(2026, 1, 1), QTime(0, 30));
        QTest::newRow("same day") << newYear << QDate(2026, 1, 1) << true << false;
        QTest::newRow("across the year") << newYear << QDate(2025, 12, 31) << false << true;
        QTest::newRow("two days ago") << newYear << QDate(2025, 12, 30) << false << false;
        QTest::newRow("tomorrow") << newYear << QDate(2026, 1, 2) << false << false;
        // 23:30 UTC on 30 June is already 1 July in London.
        const QDateTime utcNow(QDate(2026, 6, 30), QTime(23, 30), QTimeZone::utc());
        QTest::newRow("now in UTC, local day") << utcNow << QDate(2026, 7, 1) << true << false;
        QTest::newRow("now in UTC, local yesterday")
            << utcNow << QDate(2026, 6, 30) << false << true;
    }

    void shouldCompareCalendarDays() {
        QFETCH(QDateTime, now);
        QFETCH(QDate, day);
        QFETCH(bool, today);
        QFETCH(bool, yesterday);
        QCOMPARE(calendar::isToday(day, now), today);
        QCOMPARE(calendar::isYesterday(day, now), yesterday);
    }

    void shouldReadRegionFromEnvironment_data() {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcTime");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LANG alone")
            << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << u"de_DE"_s;
        QTest::newRow("LC_TIME over LANG")
            << QByteArray() << QByteArray("ja_JP.UTF-8") << QByteArray("en_GB.UTF-8") << u"ja_JP"_s;
        QTest::newRow("LC_ALL over all") << QByteArray("fr_FR.UTF-8") << QByteArray("ja_JP.UTF-8")
                                         << QByteArray("en_GB.UTF-8") << u"fr_FR"_s;
        QTest::newRow("modifier cut")
            << QByteArray() << QByteArray() << QByteArray("ca_ES.UTF-8@valencia") << u"ca_ES"_s;
        QTest::newRow("C") << QByteArray("C") << QByteArray() << QByteArray("de_DE.UTF-8")
                           << u"en_US_POSIX"_s;
        QTest::newRow("C.UTF-8") << QByteArray() << QByteArray() << QByteArray("C.UTF-8")
                                 << u"en_US_POSIX"_s;
        QTest::newRow("POSIX") << QByteArray() << QByteArray("POSIX") << QByteArray()
                               << u"en_US_POSIX"_s;
        QTest::newRow("nothing set")
            << QByteArray() << QByteArray() << QByteArray() << u"en_US_POSIX"_s;
    }

    void shouldReadRegionFromEnvironment() {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcTime);
        QFETCH(QByteArray, lang);
        QFETCH(QString, expected);
        ScopedEnv env;
        env.set("LC_ALL", lcAll);
        env.set("LC_TIME", lcTime);
        env.set("LANG", lang);
        QCOMPARE(calendar::regionLocale(), expected);
    }

    void shouldKnowTheRegionsWeekend_data() {
        QTest::addColumn<QByteArray>("region");
        QTest::addColumn<QList<int>>("weekend"); // ISO weekdays, Monday = 1
        QTest::newRow("Britain") << QByteArray("en_GB.UTF-8") << QList<int>{6, 7};
        QTest::newRow("C locale") << QByteArray("C") << QList<int>{6, 7};
        QTest::newRow("Egypt, Friday and Saturday")
            << QByteArray("ar_EG.UTF-8") << QList<int>{5, 6};
        QTest::newRow("Israel, Friday and Saturday")
            << QByteArray("he_IL.UTF-8") << QList<int>{5, 6};
        QTest::newRow("Iran, Friday") << QByteArray("fa_IR.UTF-8") << QList<int>{5};
        QTest::newRow("India, Sunday") << QByteArray("hi_IN.UTF-8") << QList<int>{7};
    }

    void shouldKnowTheRegionsWeekend() {
        QFETCH(QByteArray, region);
        QFETCH(QList<int>, weekend);
        ScopedEnv env;
        env.setRegion(region);
        // 2026-09-21 is a Monday.
        for (int weekday = 1; weekday <= 7; ++weekday) {
            const QDate day = QDate(2026, 9, 20).addDays(weekday);
            QCOMPARE(day.dayOfWeek(), weekday);
            QVERIFY2(calendar::isWeekend(day) == weekend.contains(weekday),
                     qPrintable(day.toString(u"dddd")));
        }
    }

    void shouldRenderSkeletonsInTheLocalesOwnForm_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("skeleton");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en_GB EEEEdMMMM")
            << u"en_GB"_s << u"EEEEdMMMM"_s << u"Tuesday, 22 September"_s;
        QTest::newRow("en_GB EEEdMMMyyyy")
            << u"en_GB"_s << u"EEEdMMMyyyy"_s << u"Tue, 22 Sept 2026"_s;
        QTest::newRow("de_DE EEEdMMMyyyy")
            << u"de_DE"_s << u"EEEdMMMyyyy"_s << u"Di., 22. Sept. 2026"_s;
        QTest::newRow("fr_FR EEEEdMMM") << u"fr_FR"_s << u"EEEEdMMM"_s << u"mardi 22 sept."_s;
        QTest::newRow("ja_JP EEEdMMM") << u"ja_JP"_s << u"EEEdMMM"_s << u"9月22日(火)"_s;
        QTest::newRow("pt_BR EEEEdMMMM")
            << u"pt_BR"_s << u"EEEEdMMMM"_s << u"terça-feira, 22 de setembro"_s;
    }

    void shouldRenderSkeletonsInTheLocalesOwnForm() {
        QFETCH(QString, locale);
        QFETCH(QString, skeleton);
        QFETCH(QString, expected);
        QCOMPARE(calendar::formatSkeleton(QDate(2026, 9, 22), skeleton, locale), expected);
    }

    void shouldCapitaliseADateThatStandsAlone_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("skeleton");
        QTest::addColumn<QString>("inText");
        QTest::addColumn<QString>("label");
        const QString full = u"EEEEdMMMM"_s, brief = u"EEEdMMM"_s;
        QTest::newRow("es") << u"es_ES"_s << full << u"miércoles, 16 de diciembre"_s
                            << u"Miércoles, 16 de diciembre"_s;
        QTest::newRow("fr") << u"fr_FR"_s << full << u"mercredi 16 décembre"_s
                            << u"Mercredi 16 décembre"_s;
        QTest::newRow("fr brief") << u"fr_FR"_s << brief << u"mer. 16 déc."_s << u"Mer. 16 déc."_s;
        QTest::newRow("it") << u"it_IT"_s << full << u"mercoledì 16 dicembre"_s
                            << u"Mercoledì 16 dicembre"_s;
        QTest::newRow("nl") << u"nl_NL"_s << full << u"woensdag 16 december"_s
                            << u"Woensdag 16 december"_s;
        QTest::newRow("pt") << u"pt_BR"_s << full << u"quarta-feira, 16 de dezembro"_s
                            << u"Quarta-feira, 16 de dezembro"_s;
        QTest::newRow("de, capitalised anyway")
            << u"de_DE"_s << full << u"Mittwoch, 16. Dezember"_s << u"Mittwoch, 16. Dezember"_s;
        QTest::newRow("ja, no case")
            << u"ja_JP"_s << brief << u"12月16日(水)"_s << u"12月16日(水)"_s;
    }

    void shouldCapitaliseADateThatStandsAlone() {
        QFETCH(QString, locale);
        QFETCH(QString, skeleton);
        QFETCH(QString, inText);
        QFETCH(QString, label);
        const QDate wednesday(2026, 12, 16);
        QCOMPARE(calendar::formatSkeleton(wednesday, skeleton, locale), inText);
        QCOMPARE(calendar::formatLabel(wednesday, skeleton, locale), label);
    }

    void shouldRenderTheCalendarDayInAnyTimeZone_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC+14") << QByteArray("Pacific/Kiritimati");
        QTest::newRow("UTC-11") << QByteArray("Pacific/Pago_Pago");
    }

    void shouldRenderTheCalendarDayInAnyTimeZone() {
        QFETCH(QByteArray, zone);
        ScopedEnv env;
        env.set("TZ", zone);
        QCOMPARE(calendar::formatSkeleton(QDate(2026, 9, 22), "EEEEdMMMM"),
                 u"Tuesday, 22 September"_s);
    }

    void shouldRenderInTheInterfaceLanguage() {
        I18n::setLang(u"de"_s);
        QCOMPARE(calendar::formatSkeleton(QDate(2026, 9, 22), "EEEEdMMMM"),
                 u"Dienstag, 22. September"_s);
        I18n::setLang(u"zh-Hant"_s);
        QCOMPARE(calendar::formatSkeleton(QDate(2026, 9, 22), "EEEEdMMM"), u"9月22日 星期二"_s);
    }
};

QTEST_GUILESS_MAIN(TestCalendar)
#include "tst_calendar.moc"
