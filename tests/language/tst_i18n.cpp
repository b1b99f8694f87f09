#include "language/i18n.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;

class TestI18n : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { I18n::setLang(u"en"_s); }

    void shouldResolvePreferenceToLanguage_data() {
        QTest::addColumn<QString>("preference");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("expected");

        const QString system = u"system"_s;
        QTest::newRow("first entry counts")
            << system << QStringList{u"de-AT"_s, u"en-US"_s} << u"de"_s;
        QTest::newRow("later entries ignored")
            << system << QStringList{u"sv-SE"_s, u"de-DE"_s} << u"en"_s;
        QTest::newRow("European Portuguese") << system << QStringList{u"pt-PT"_s} << u"pt"_s;
        QTest::newRow("Hong Kong") << system << QStringList{u"zh-HK"_s} << u"zh-Hant"_s;
        QTest::newRow("Macau script tag") << system << QStringList{u"zh-Hant-MO"_s} << u"zh-Hant"_s;
        QTest::newRow("Taiwan") << system << QStringList{u"zh-TW"_s} << u"zh-Hant"_s;
        QTest::newRow("Singapore") << system << QStringList{u"zh-SG"_s} << u"zh-Hans"_s;
        QTest::newRow("Singapore script tag")
            << system << QStringList{u"zh-Hans-SG"_s} << u"zh-Hans"_s;
        QTest::newRow("Indonesian") << system << QStringList{u"id-ID"_s} << u"id"_s;
        QTest::newRow("Korean") << system << QStringList{u"ko"_s} << u"ko"_s;
        QTest::newRow("no preferred languages") << system << QStringList{} << u"en"_s;
        QTest::newRow("stored code used as is") << u"fr"_s << QStringList{u"de-DE"_s} << u"fr"_s;
        QTest::newRow("stored unknown code kept") << u"sv"_s << QStringList{} << u"sv"_s;
    }

    void shouldResolvePreferenceToLanguage() {
        QFETCH(QString, preference);
        QFETCH(QStringList, preferred);
        QFETCH(QString, expected);
        QCOMPARE(I18n::resolve(preference, preferred), expected);
    }

    void shouldResolveSystemFromTheEnvironment() {
        // The test environment sets LANG=en_GB.UTF-8 and no LANGUAGE.
        QCOMPARE(QLocale::system().uiLanguages().value(0), u"en-GB"_s);
        QCOMPARE(I18n::resolve(u"system"_s), u"en"_s);
    }

    void shouldGiveDateLocaleOfLanguage_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English is British") << u"en"_s << u"en_GB"_s;
        QTest::newRow("Portuguese is Brazilian") << u"pt"_s << u"pt_BR"_s;
        QTest::newRow("German") << u"de"_s << u"de_DE"_s;
        QTest::newRow("Simplified Chinese") << u"zh-Hans"_s << u"zh_CN"_s;
        QTest::newRow("Traditional Chinese") << u"zh-Hant"_s << u"zh_TW"_s;
        QTest::newRow("Japanese") << u"ja"_s << u"ja_JP"_s;
        QTest::newRow("unknown code") << u"sv"_s << u"en_GB"_s;
    }

    void shouldGiveDateLocaleOfLanguage() {
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        I18n::setLang(lang);
        QCOMPARE(I18n::locale(), expected);
    }

    void shouldWordTaskCounts_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en one") << u"en"_s << 1 << u"1 task"_s;
        QTest::newRow("en zero") << u"en"_s << 0 << u"0 tasks"_s;
        QTest::newRow("en many") << u"en"_s << 12 << u"12 tasks"_s;
        QTest::newRow("unknown code") << u"sv"_s << 1 << u"1 task"_s;
        QTest::newRow("es one") << u"es"_s << 1 << u"1 tarea"_s;
        QTest::newRow("de one") << u"de"_s << 1 << u"1 Aufgabe"_s;
        QTest::newRow("de many") << u"de"_s << 3 << u"3 Aufgaben"_s;
        QTest::newRow("fr zero") << u"fr"_s << 0 << u"0 tâches"_s;
        QTest::newRow("it one") << u"it"_s << 1 << u"1 attività"_s;
        QTest::newRow("nl many") << u"nl"_s << 2 << u"2 taken"_s;
        QTest::newRow("pt many") << u"pt"_s << 2 << u"2 tarefas"_s;
        QTest::newRow("id one") << u"id"_s << 1 << u"1 tugas"_s;
        QTest::newRow("ja one") << u"ja"_s << 1 << u"1件"_s;
        QTest::newRow("ko many") << u"ko"_s << 4 << u"4개"_s;
        QTest::newRow("zh-Hans") << u"zh-Hans"_s << 2 << u"2项"_s;
        QTest::newRow("zh-Hant") << u"zh-Hant"_s << 1 << u"1項"_s;
    }

    void shouldWordTaskCounts() {
        QFETCH(QString, lang);
        QFETCH(int, count);
        QFETCH(QString, expected);
        I18n::setLang(lang);
        QCOMPARE(I18n::tasksCount(count), expected);
    }

    void shouldLookUpTextsOfCurrentLanguage_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English is the key") << u"en"_s << u"Space"_s << u"Space"_s;
        QTest::newRow("German") << u"de"_s << u"Space"_s << u"Leertaste"_s;
        QTest::newRow("Traditional Chinese") << u"zh-Hant"_s << u"Space"_s << u"空白鍵"_s;
        QTest::newRow("Korean") << u"ko"_s << u"About Wendle"_s << u"Wendle에 관하여"_s;
        QTest::newRow("not a key, German") << u"de"_s << u"Buy milk"_s << u"Buy milk"_s;
        QTest::newRow("not a key, Japanese") << u"ja"_s << u"tomorrow "_s << u"tomorrow "_s;
        QTest::newRow("unknown language") << u"sv"_s << u"Space"_s << u"Space"_s;
    }

    void shouldLookUpTextsOfCurrentLanguage() {
        QFETCH(QString, lang);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        I18n::setLang(lang);
        QCOMPARE(I18n::t(key), expected);
    }

    void shouldSwitchLanguageWithoutRestart() {
        I18n::setLang(u"fr"_s);
        QCOMPARE(I18n::t(u"tomorrow"_s), u"demain"_s);
        I18n::setLang(u"it"_s);
        QCOMPARE(I18n::t(u"tomorrow"_s), u"domani"_s);
        I18n::setLang(u"en"_s);
        QCOMPARE(I18n::t(u"tomorrow"_s), u"tomorrow"_s);
    }
};

QTEST_GUILESS_MAIN(TestI18n)
#include "tst_i18n.moc"
