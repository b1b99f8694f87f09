#include "desktop_entry.h"
#include "language/i18n.h"
#include "language/qt_texts.h"
#include "metainfo.h"
#include "translations.h"

#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::localise;

namespace {

QString readText(const char* path) {
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// "[group]key" -> value, for every line of a desktop entry.
QHash<QString, QString> entries(const QString& desktop) {
    QHash<QString, QString> values;
    QString group;
    for (const QString& line : desktop.split(u'\n')) {
        if (line.startsWith(u'['))
            group = line;
        else if (line.contains(u'='))
            values.insert(group + line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return values;
}

// How many of each element the metainfo holds in a language ("" for English), outside the
// release notes.
QHash<QString, int> elementsIn(const QString& metainfo, const QString& locale) {
    QHash<QString, int> counts;
    QXmlStreamReader xml(metainfo);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"releases")
            xml.skipCurrentElement();
        else if (xml.isStartElement() && xml.attributes().value(u"xml:lang"_s) == locale)
            ++counts[xml.name().toString()];
    }
    return counts;
}

// The paragraphs of the description in a language ("" for English), in order.
QStringList paragraphsIn(const QString& metainfo, const QString& locale) {
    QStringList paragraphs;
    QXmlStreamReader xml(metainfo);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"releases")
            xml.skipCurrentElement();
        else if (xml.isStartElement() && xml.name() == u"p" &&
                 xml.attributes().value(u"xml:lang"_s) == locale)
            paragraphs.append(xml.readElementText());
    }
    return paragraphs;
}

QString table(const QString& code, const QString& key) {
    return I18n::table(code).value(key);
}

} // namespace

class ShippedTranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldTranslateTheDesktopEntryIntoEveryLanguage() {
        const QHash<QString, QString> desktop = entries(readText(WENDLE_DESKTOP_FILE));
        const QString main = u"[Desktop Entry]"_s, action = u"[Desktop Action new-task]"_s;
        QCOMPARE(languages().size(), 11);
        for (const Language& l : languages()) {
            const QString in = u'[' + l.locale + u']';
            QVERIFY2(!desktop.value(main + u"GenericName"_s + in).isEmpty(), qPrintable(l.code));
            QVERIFY2(desktop.value(main + u"Keywords"_s + in).endsWith(u';'), qPrintable(l.code));
            // The same words as the interface shows.
            QCOMPARE(desktop.value(main + u"Comment"_s + in), table(l.code, u"Your daily list."_s));
            QCOMPARE(desktop.value(action + u"Name"_s + in), table(l.code, u"New Task"_s));
            // The name is the same in every language.
            QVERIFY(!desktop.contains(main + u"Name"_s + in));
        }
        QCOMPARE(desktop.value(main + u"Name"_s), u"Wendle"_s);
    }

    void shouldTranslateTheMetainfoIntoEveryLanguage() {
        const QString metainfo = readText(WENDLE_METAINFO_FILE);
        const QHash<QString, int> english = elementsIn(metainfo, QString());
        QCOMPARE(english.value(u"summary"_s), 1);
        QCOMPARE(english.value(u"caption"_s), 1);
        QVERIFY(english.value(u"p"_s) >= 3);
        QVERIFY(english.value(u"li"_s) >= 6);
        for (const Language& l : languages()) {
            QHash<QString, int> translated = elementsIn(metainfo, l.locale);
            for (const QString& element : {u"summary"_s, u"p"_s, u"li"_s, u"caption"_s})
                QVERIFY2(translated.value(element) == english.value(element),
                         qPrintable(l.code + u' ' + element));
        }
    }

    void shouldNameTheQuickAddKeyAsTheInterfaceDoes() {
        const QString metainfo = readText(WENDLE_METAINFO_FILE);
        const QKeySequence key(u"Ctrl+Alt+T"_s, QKeySequence::PortableText);
        const qsizetype naming =
            paragraphsIn(metainfo, QString()).indexOf(QRegularExpression(u".*Ctrl\\+Alt\\+T.*"_s));
        QVERIFY(naming >= 0);
        QtTexts qtTexts;
        for (const Language& l : languages()) {
            I18n::setLang(l.code);
            qtTexts.followLanguage();
            const QString paragraph = paragraphsIn(metainfo, l.locale).value(naming);
            QVERIFY2(paragraph.contains(key.toString(QKeySequence::NativeText)),
                     qPrintable(l.code + u": "_s + paragraph));
        }
        I18n::setLang(u"en"_s);
    }

    void shouldNameWhatHasNoTranslation() {
        Problems problems;
        localisedDesktopEntry(u"[Desktop Entry]\nName=Wendle\nComment=Unheard of\n"_s, problems);
        localisedMetainfo(u"<component><summary>Never listed</summary></component>"_s, problems);
        QCOMPARE(problems.list.size(), 2 * 11);
        QVERIFY(problems.list.first().contains(u"Unheard of"_s));
        QVERIFY(problems.list.last().contains(u"Never listed"_s));
        QVERIFY(problems.list.last().contains(u"zh-Hant"_s));
    }
};

QTEST_GUILESS_MAIN(ShippedTranslationsTest)
#include "tst_shipped_translations.moc"
