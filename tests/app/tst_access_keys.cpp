#include "app/access_keys.h"
#include "language/i18n.h"

#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

QStringList texts(const QMenu& menu) {
    QStringList list;
    for (const QAction* a : menu.actions())
        list.append(a->text());
    return list;
}

} // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldMarkALetterNoOtherItemHas_data();
    void shouldMarkALetterNoOtherItemHas();
    void shouldLeaveTheUsualLettersToTheUsualMenus();
    void shouldBracketTheEnglishLetterInJapaneseChineseAndKorean();
    void shouldReadTitlesWithoutTheirKeys_data();
    void shouldReadTitlesWithoutTheirKeys();
};

void AccessKeysTest::shouldMarkALetterNoOtherItemHas_data() {
    QTest::addColumn<QStringList>("titles"); // of one menu, in order
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("first letters") << QStringList{u"Undo"_s, u"Redo"_s, u"Cut"_s, u"Copy"_s}
                                   << QStringList{u"&Undo"_s, u"&Redo"_s, u"&Cut"_s, u"C&opy"_s};
    QTest::newRow("a later word's first letter before other letters")
        << QStringList{u"Paste"_s, u"Paste Clipboard as Tasks"_s}
        << QStringList{u"&Paste"_s, u"Paste &Clipboard as Tasks"_s};
    QTest::newRow("German") << QStringList{u"Rückgängig"_s, u"Wiederholen"_s, u"Ausschneiden"_s}
                            << QStringList{u"&Rückgängig"_s, u"&Wiederholen"_s, u"&Ausschneiden"_s};
    QTest::newRow("a plain letter before an accented one")
        << QStringList{u"Édition"_s, u"Éclairé"_s} << QStringList{u"&Édition"_s, u"É&clairé"_s};
    QTest::newRow("an ampersand stays one")
        << QStringList{u"Notes && markers"_s} << QStringList{u"&Notes && markers"_s};
    QTest::newRow("nothing left to mark")
        << QStringList{u"Ab"_s, u"Ba"_s, u"AB"_s} << QStringList{u"&Ab"_s, u"&Ba"_s, u"AB"_s};
    QTest::newRow("no letter to type")
        << QStringList{u"日本語"_s, u"简体中文"_s} << QStringList{u"日本語"_s, u"简体中文"_s};
}

void AccessKeysTest::shouldMarkALetterNoOtherItemHas() {
    QFETCH(QStringList, titles);
    QFETCH(QStringList, marked);
    QMenu menu;
    for (const QString& title : titles)
        menu.addAction(title);
    menu.addSeparator();
    accessKeys::assign(&menu, accessKeys::styleFor(u"en"_s));
    QStringList shown = texts(menu);
    shown.removeLast(); // the separator
    QCOMPARE(shown, marked);
    // Assigned again, as after a language change, they stay.
    accessKeys::assign(&menu, accessKeys::styleFor(u"en"_s));
    QCOMPARE(texts(menu).mid(0, marked.size()), marked);
}

void AccessKeysTest::shouldLeaveTheUsualLettersToTheUsualMenus() {
    QMenu bar;
    for (const QString& title :
         {u"Wendle"_s, u"File"_s, u"Edit"_s, u"View"_s, u"Window"_s, u"Help"_s})
        bar.addMenu(title)->addAction(u"Item"_s);
    accessKeys::assign(&bar, accessKeys::styleFor(u"en"_s));
    QCOMPARE(texts(bar), (QStringList{u"We&ndle"_s, u"&File"_s, u"&Edit"_s, u"&View"_s,
                                      u"&Window"_s, u"&Help"_s}));
    // and each submenu has keys of its own
    QCOMPARE(bar.actions()[1]->menu()->title(), u"&File"_s);
    QCOMPARE(bar.actions()[1]->menu()->actions()[0]->text(), u"&Item"_s);
}

void AccessKeysTest::shouldBracketTheEnglishLetterInJapaneseChineseAndKorean() {
    for (const QString& language : {u"ja"_s, u"ko"_s, u"zh-Hans"_s, u"zh-Hant"_s}) {
        I18n::setLang(language);
        QMenu menu;
        menu.addAction(I18n::t(u"Undo"_s));
        menu.addAction(I18n::t(u"Redo"_s));
        menu.addAction(I18n::t(u"Check for Updates…"_s));
        menu.addAction(u"English"_s); // a language's own name
        menu.addAction(u"日本語"_s);
        accessKeys::assign(&menu, accessKeys::styleFor(language));
        QCOMPARE(texts(menu),
                 (QStringList{I18n::t(u"Undo"_s) + u"(&U)"_s, I18n::t(u"Redo"_s) + u"(&R)"_s,
                              I18n::t(u"Check for Updates…"_s).chopped(1) + u"(&C)…"_s,
                              u"&English"_s, u"日本語"_s}));
    }
    I18n::setLang(u"en"_s);
}

void AccessKeysTest::shouldReadTitlesWithoutTheirKeys_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("plain");
    QTest::newRow("inline") << u"Paste &Clipboard as Tasks"_s << u"Paste Clipboard as Tasks"_s;
    QTest::newRow("bracketed") << u"ファイル(&F)"_s << u"ファイル"_s;
    QTest::newRow("before an ellipsis") << u"更新を確認(&C)…"_s << u"更新を確認…"_s;
    QTest::newRow("ampersand") << u"&Notes && markers"_s << u"Notes & markers"_s;
    QTest::newRow("none") << u"日本語"_s << u"日本語"_s;
}

void AccessKeysTest::shouldReadTitlesWithoutTheirKeys() {
    QFETCH(QString, title);
    QFETCH(QString, plain);
    QCOMPARE(accessKeys::plain(title), plain);
}

QTEST_MAIN(AccessKeysTest)
#include "tst_access_keys.moc"
