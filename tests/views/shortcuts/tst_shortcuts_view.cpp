#include "language/i18n.h"
#include "language/scoped_env.h"
#include "state/interface_language.h"
#include "state/uistate.h"
#include "views/common/text_block.h"
#include "views/shortcuts/shortcuts_panel.h"
#include "views/shortcuts/shortcuts_view.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

struct ShortcutsFixture {
    QTemporaryDir root;
    QSettings prefs{root.filePath(u"prefs.ini"_s), QSettings::IniFormat};
    UIState ui{&prefs};
    InterfaceLanguage language{ui};
    ShortcutsView::QuickAddKeyShown quickAdd{u"Ctrl+Alt+T"_s, true};

    std::function<ShortcutsView::QuickAddKeyShown()> quickAddKey() {
        return [this] { return quickAdd; };
    }
};

QStringList keysOf(const QList<ShortcutsView::Row>& rows) {
    QStringList keys;
    for (const ShortcutsView::Row& row : rows)
        keys.append(row.keys);
    return keys;
}

// What the view shows in one section: its title, then keys and description of each row.
QStringList shown(const ShortcutsView& view, const QString& section) {
    const QWidget* widget = view.findChild<QWidget*>(section);
    if (!widget)
        return {};
    QStringList texts{widget->findChild<TextBlock*>(u"title"_s)->text()};
    for (int i = 0;; ++i) {
        const auto* keys = widget->findChild<TextBlock*>(u"keys"_s + QString::number(i));
        const auto* description =
            widget->findChild<TextBlock*>(u"description"_s + QString::number(i));
        if (!keys || !description)
            return texts;
        texts.append(keys->text() + u" | "_s + description->text());
    }
}

// Whether the keys fields of all sections are one width, at least the 92 px of the layout, and
// hold every key combination without breaking it: a keys text takes no more lines than it has
// parts between spaces.
bool keysFitTheirField(const ShortcutsView& view) {
    int width = -1;
    for (const QString& section : {u"adding"_s, u"markers"_s, u"list"_s}) {
        const QWidget* widget = view.findChild<QWidget*>(section);
        for (int i = 0;; ++i) {
            const auto* keys = widget->findChild<TextBlock*>(u"keys"_s + QString::number(i));
            if (!keys)
                break;
            if (width < 0)
                width = keys->width();
            if (keys->width() != width || width < 92)
                return false;
            const qsizetype parts = keys->text().split(u' ', Qt::SkipEmptyParts).size();
            const int lineHeight = keys->heightForWidth(10000);
            if (keys->heightForWidth(width) > parts * lineHeight)
                return false;
        }
    }
    return width > 0;
}

} // namespace

class ShortcutsViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void shouldNameTheKeysTheLinuxWay();
    void shouldRedrawInGermanWhileOpen();
    void shouldMarkAQuickAddKeyThatDoesNotWork();
    void shouldWriteTheDateExampleInTheRegionsOrder_data();
    void shouldWriteTheDateExampleInTheRegionsOrder();
    void shouldRetitleThePanelOnEachOpening();
};

void ShortcutsViewTest::init() {
    I18n::setLang(u"en"_s);
}

void ShortcutsViewTest::shouldNameTheKeysTheLinuxWay() {
    // GIVEN a quick-add key of the user's choosing
    ShortcutsFixture s;
    s.quickAdd.name = u"Ctrl+Shift+Space"_s;
    ShortcutsView view(s.ui, s.quickAddKey());
    // THEN
    QCOMPARE(keysOf(view.adding()),
             (QStringList{u"Return"_s, u"Shift+Return"_s, u"Alt+Return"_s, u"Ctrl+Shift+Space"_s}));
    QCOMPARE(keysOf(view.list()),
             (QStringList{u"Space"_s, u"Return"_s, u"Tab / Down"_s, u"F6"_s, u"Ctrl+Up Ctrl+Down"_s,
                          u"Del"_s, u"Ctrl+Z"_s, u"Ctrl+Shift+C"_s, u"Ctrl+Shift+V"_s}));
    QCOMPARE(shown(view, u"markers"_s),
             (QStringList{u"Notes & markers"_s, u"// … | Add note"_s, u"// … // … | Another note"_s,
                          u"Tab … | Indent for a note"_s, u"> 22/9 | Send to a day"_s,
                          u"! | Pin to top"_s, u"* | Every day"_s, u"*w | Weekdays only"_s}));
    // in a 300 px column, with a keys field that holds every combination whole
    QCOMPARE(view.width(), 300 + 2 * 18);
    QVERIFY(keysFitTheirField(view));
}

void ShortcutsViewTest::shouldRedrawInGermanWhileOpen() {
    // GIVEN the view on screen in English
    ShortcutsFixture s;
    ShortcutsView view(s.ui, s.quickAddKey());
    view.show();
    QCOMPARE(shown(view, u"list"_s).value(1), u"Space | Tick"_s);
    // WHEN the language changes
    s.ui.setLanguage(u"de"_s);
    // THEN the words are German, the names of keys too
    const QStringList list = shown(view, u"list"_s);
    QCOMPARE(list.value(0), u"Mit der Liste arbeiten"_s);
    QCOMPARE(list.value(1), u"Leertaste | Abhaken"_s);
    QVERIFY(list.value(2).startsWith(u"Return | "_s));
    QCOMPARE(list.value(4), u"F6 | Nächster Bereich des Fensters"_s);
    QVERIFY(list.value(6).startsWith(u"Entf | "_s));
    QCOMPARE(shown(view, u"adding"_s).value(0), u"Aufgaben hinzufügen"_s);
    QCOMPARE(view.list().first().keys, u"Leertaste"_s);
    // and the longer German names of keys still fit their field whole
    QVERIFY(keysFitTheirField(view));
}

void ShortcutsViewTest::shouldMarkAQuickAddKeyThatDoesNotWork() {
    // GIVEN the panel open while the key works
    ShortcutsFixture s;
    ShortcutsView view(s.ui, s.quickAddKey());
    QCOMPARE(shown(view, u"adding"_s).value(4), u"Ctrl+Alt+T | Quick add from anywhere"_s);
    // WHEN another application takes it and the view is told
    s.quickAdd.available = false;
    view.rebuild();
    // THEN
    QCOMPARE(shown(view, u"adding"_s).value(4),
             u"Ctrl+Alt+T | Quick add from anywhere (unavailable)"_s);
}

void ShortcutsViewTest::shouldWriteTheDateExampleInTheRegionsOrder_data() {
    QTest::addColumn<QByteArray>("region");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("example");
    QTest::newRow("US") << QByteArray("en_US.UTF-8") << u"en"_s << u"> 9/22"_s;
    QTest::newRow("US, German words") << QByteArray("en_US.UTF-8") << u"de"_s << u"> 9/22"_s;
    QTest::newRow("Germany") << QByteArray("de_DE.UTF-8") << u"de"_s << u"> 22/9"_s;
    QTest::newRow("Britain, German words") << QByteArray("en_GB.UTF-8") << u"de"_s << u"> 22/9"_s;
}

void ShortcutsViewTest::shouldWriteTheDateExampleInTheRegionsOrder() {
    QFETCH(QByteArray, region);
    QFETCH(QString, language);
    QFETCH(QString, example);
    // GIVEN
    ScopedEnv env;
    env.setRegion(region);
    ShortcutsFixture s;
    s.ui.setLanguage(language);
    ShortcutsView view(s.ui, s.quickAddKey());
    // THEN
    QCOMPARE(ShortcutsView::dateExample(), example);
    QVERIFY(shown(view, u"markers"_s).value(4).startsWith(example + u" | "_s));
}

void ShortcutsViewTest::shouldRetitleThePanelOnEachOpening() {
    // GIVEN the panel opened once
    ShortcutsFixture s;
    ShortcutsPanel panel(s.ui, s.quickAddKey());
    panel.show();
    QCOMPARE(panel.windowTitle(), u"Shortcuts"_s);
    // WHEN the language changes while it is open, its content follows at once
    s.ui.setLanguage(u"de"_s);
    QCOMPARE(shown(*panel.view(), u"list"_s).value(1), u"Leertaste | Abhaken"_s);
    // and the title at the next opening
    panel.close();
    panel.show();
    QCOMPARE(panel.windowTitle(), u"Tastenkürzel"_s);
    QVERIFY(panel.isVisible());
}

QTEST_MAIN(ShortcutsViewTest)
#include "tst_shortcuts_view.moc"
