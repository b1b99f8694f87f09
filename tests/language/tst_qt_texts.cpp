#include "language/i18n.h"
#include "language/key_words.h"
#include "language/qt_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

// The message box's Close button, as Qt words it.
QString close() {
    return QCoreApplication::translate("QPlatformTheme", "Close");
}

} // namespace

class TestQtTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { I18n::setLang(u"en"_s); }

    void shouldSpeakTheInterfaceLanguage_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << u"de"_s << u"Schließen"_s;
        QTest::newRow("French") << u"fr"_s << u"Fermer"_s;
        QTest::newRow("Portuguese is Brazilian") << u"pt"_s << u"Fechar"_s;
        QTest::newRow("Japanese") << u"ja"_s << u"閉じる"_s;
        QTest::newRow("Simplified Chinese") << u"zh-Hans"_s << u"关闭"_s;
        QTest::newRow("Traditional Chinese") << u"zh-Hant"_s << u"關閉"_s;
        QTest::newRow("English") << u"en"_s << u"Close"_s;
        QTest::newRow("Indonesian, which Qt lacks") << u"id"_s << u"Close"_s;
        QTest::newRow("unknown code") << u"sv"_s << u"Close"_s;
    }

    void shouldSpeakTheInterfaceLanguage() {
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        I18n::setLang(lang);
        QtTexts texts;
        QTest::failOnWarning(QRegularExpression(u".*"_s)); // a language Qt lacks is no fault
        texts.followLanguage();
        QCOMPARE(close(), expected);
        QCOMPARE(texts.qtFile().isEmpty(), expected == u"Close");
    }

    void shouldSwitchLiveAndLeaveNothingOfTheFormerLanguage() {
        QtTexts texts;
        I18n::setLang(u"de"_s);
        texts.followLanguage();
        QCOMPARE(close(), u"Schließen"_s);
        I18n::setLang(u"fr"_s);
        texts.followLanguage();
        QCOMPARE(close(), u"Fermer"_s);
        I18n::setLang(u"en"_s);
        texts.followLanguage();
        QCOMPARE(close(), u"Close"_s);
        QCOMPARE(QCoreApplication::translate("QShortcut", "Ctrl"), u"Ctrl"_s);
    }

    void shouldTakeItsTranslationAlongWhenGone() {
        I18n::setLang(u"de"_s);
        {
            QtTexts texts;
            texts.followLanguage();
            QCOMPARE(close(), u"Schließen"_s);
        }
        QCOMPARE(close(), u"Close"_s);
    }

    void shouldPutTheProjectsKeyWordsOverQts_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("qtName");
        QTest::addColumn<QString>("word");
        QTest::newRow("Qt's German") << u"de"_s << u"Ctrl"_s << u"Strg"_s;
        QTest::newRow("Qt's French") << u"fr"_s << u"Shift"_s << u"Maj"_s;
        QTest::newRow("Spanish keyboards") << u"es"_s << u"Return"_s << u"Intro"_s;
        QTest::newRow("Spanish Ctrl") << u"es"_s << u"Ctrl"_s << u"Ctrl"_s;
        QTest::newRow("Spanish Shift") << u"es"_s << u"Shift"_s << u"Mayús"_s;
        QTest::newRow("the table's space bar") << u"nl"_s << u"Space"_s << u"Spatie"_s;
        QTest::newRow("space bar Qt lacks") << u"ja"_s << u"Space"_s << u"スペース"_s;
        QTest::newRow("Indonesian, no Qt") << u"id"_s << u"Space"_s << u"Spasi"_s;
        QTest::newRow("Qt's Japanese arrow") << u"ja"_s << u"Up"_s << u"↑"_s;
        QTest::newRow("Super, English") << u"en"_s << u"Meta"_s << u"Super"_s;
        QTest::newRow("Super, German") << u"de"_s << u"Meta"_s << u"Super"_s;
        QTest::newRow("English stays Qt's") << u"en"_s << u"Del"_s << u"Del"_s;
    }

    void shouldPutTheProjectsKeyWordsOverQts() {
        QFETCH(QString, lang);
        QFETCH(QString, qtName);
        QFETCH(QString, word);
        I18n::setLang(lang);
        QtTexts texts;
        texts.followLanguage();
        const QByteArray name = qtName.toLatin1();
        QCOMPARE(QCoreApplication::translate("QShortcut", name.constData()), word);
        QCOMPARE(KeyWords::word(name.constData()), word);
    }

    void shouldSaySoAndStayEnglishWithoutQtsTranslations() {
        const QTemporaryDir empty;
        QtTexts texts(empty.path());
        I18n::setLang(u"de"_s);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"no translations of Qt.*qt6-translations-l10n"_s));
        texts.followLanguage();
        QCOMPARE(close(), u"Close"_s);
        QVERIFY(texts.qtFile().isEmpty());
        // Said once, not again while the language stays.
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        texts.followLanguage();
    }
};

QTEST_GUILESS_MAIN(TestQtTexts)
#include "tst_qt_texts.moc"
