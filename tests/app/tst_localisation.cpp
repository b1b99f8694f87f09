#include "app/login_item.h"
#include "app/menus.h"
#include "app/quick_add_key.h"
#include "app/quick_add_key_text.h"
#include "language/i18n.h"
#include "state/notice_board.h"
#include "views/common/text_block.h"
#include "views/shortcuts/shortcuts_view.h"
#include "views/today/footer_view.h"
#include "views/today/header_view.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// The application with its window, its menus and the shortcuts panel, in a stored language.
struct Localised {
    WindowFixture window;
    std::unique_ptr<AppMenus> menus; // goes before the window it lives in

    explicit Localised(const QString& language) {
        window.prefs.setValue(u"language"_s, language);
        window.start(u"Milk"_s);
        menus = std::make_unique<AppMenus>(
            window.delegate->menuServices(),
            std::make_unique<LoginItem>(u"io.github.wendle.Wendle"_s, u"/usr/bin/wendle"_s));
    }
    // The items of the entry field's right-click menu as they read; key equivalents follow a
    // tab.
    QStringList contextMenu(bool withKeys = false) const {
        std::unique_ptr<QMenu> menu(window.composer()->createStandardContextMenu());
        QStringList items;
        for (const QAction* a : menu->actions()) {
            if (!a->isSeparator()) {
                const QString text = QString(a->text()).remove(u'&');
                items.append(withKeys ? text : text.section(u'\t', 0, 0));
            }
        }
        return items;
    }

    // The button that closes the answer of Check for Updates.
    QString updateAnswerButton() const {
        menus->checkForUpdates();
        auto* answer = window.window()->findChild<QMessageBox*>(u"updateAnswer"_s);
        if (!answer)
            return {};
        const QString text = answer->button(QMessageBox::Close)->text();
        answer->setAttribute(Qt::WA_DeleteOnClose, false);
        answer->close();
        delete answer;
        return text;
    }

    // The keys column of the Shortcuts panel, the three sections one after the other.
    QStringList shortcutsPanelKeys() const {
        QuickAddKey* key = window.delegate->quickAddKey();
        const ShortcutsView panel(window.ui(), [key] {
            return ShortcutsView::QuickAddKeyShown{quickAddKeyName(key->key(), key->state())};
        });
        QStringList keys;
        for (const auto& rows : {panel.adding(), panel.markers(), panel.list()}) {
            for (const ShortcutsView::Row& row : rows)
                keys.append(row.keys);
        }
        return keys;
    }

    // The key equivalent of a menu's command as the menu shows it.
    QString shownShortcut(const QString& menu, const QString& command) const {
        for (const QAction* a : menus->topMenu(I18n::t(menu))->actions()) {
            if (a->objectName() == command)
                return a->shortcut().toString(QKeySequence::NativeText);
        }
        return {};
    }
};

} // namespace

class LocalisationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { I18n::setLang(u"en"_s); }

    void shouldSpeakQtsOwnTextsInTheInterfaceLanguage() {
        // GIVEN Wendle started in German
        Localised app(u"de"_s);
        // THEN what Qt itself words is German too
        QCOMPARE(app.contextMenu(),
                 (QStringList{u"Rückgängig"_s, u"Wiederherstellen"_s, u"Ausschneiden"_s,
                              u"Kopieren"_s, u"Einfügen"_s, u"Löschen"_s, u"Alles auswählen"_s}));
        QVERIFY(app.contextMenu(true).join(u' ').contains(u"\tStrg+"_s));
        QVERIFY(!app.contextMenu(true).join(u' ').contains(u"Ctrl"_s));
        QCOMPARE(app.updateAnswerButton(), u"Schließen"_s);
        QCOMPARE(app.shownShortcut(u"File"_s, u"newTask"_s), u"Strg+N"_s);

        // WHEN the language changes from the menu, without a restart
        app.menus->setLanguage(u"fr"_s);
        // THEN it follows at once
        QCOMPARE(app.contextMenu().value(0), u"Annuler"_s);
        QCOMPARE(app.updateAnswerButton(), u"Fermer"_s);
        QCOMPARE(app.shownShortcut(u"Edit"_s, u"redo"_s), u"Ctrl+Maj+Z"_s);

        // and back to English, with nothing of the former languages left
        app.menus->setLanguage(u"en"_s);
        QCOMPARE(app.contextMenu().value(0), u"Undo"_s);
        QCOMPARE(app.updateAnswerButton(), u"Close"_s);
        QCOMPARE(app.shownShortcut(u"File"_s, u"newTask"_s), u"Ctrl+N"_s);
    }

    void shouldWordTheWholeWindowAnewOnALanguageChange() {
        // GIVEN Wendle in English, with a task for tomorrow
        Localised app(u"en"_s);
        WindowFixture& w = app.window;
        w.store().setTomorrow({TodoItem::make(u"Call"_s)});
        QPlainTextEdit* composer = w.composer();
        QCOMPARE(composer->placeholderText(), u"Add a task"_s);
        const QString englishHelp = composer->toolTip();
        // WHEN German is chosen from the menu
        app.menus->setLanguage(u"de"_s);
        WindowFixture::settle();
        // THEN every text of the window is German
        QCOMPARE(composer->placeholderText(), u"Aufgabe hinzufügen"_s);
        QVERIFY(composer->toolTip() != englishHelp);
        const QString tomorrow = w.window()->findChild<TextBlock*>(u"tomorrowCount"_s)->text();
        QVERIFY2(tomorrow.startsWith(I18n::t(u"tomorrow"_s)), qPrintable(tomorrow));
        QCOMPARE(w.view->footer()->findChild<QWidget*>(u"archiveButton"_s)->toolTip(),
                 I18n::t(u"Past days"_s));
        QCOMPARE(w.view->header()->toolTip(), I18n::t(u"Double-click to collapse"_s));
        QCOMPARE(app.menus->menuButton()->toolTip(), I18n::t(u"Menu"_s));
        QCOMPARE(w.window()->findChild<QWidget*>(u"closeButton"_s)->accessibleName(),
                 u"Schließen"_s);
        QCOMPARE(w.window()->findChild<QWidget*>(u"minimiseButton"_s)->accessibleName(),
                 u"Minimieren"_s);
        w.ui().setShowingArchive(true);
        WindowFixture::settle();
        auto* search = w.window()->findChild<QLineEdit*>(u"archiveSearch"_s);
        QVERIFY(search);
        QCOMPARE(search->placeholderText(), I18n::t(u"Search archive"_s));
        QVERIFY(I18n::t(u"Search archive"_s) != u"Search archive"_s);
    }

    void shouldNameEachKeyWithOneWordEverywhere_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("words"); // Return, Shift, Ctrl, Delete, Up
        QTest::newRow("de") << u"de"_s
                            << QStringList{u"Return"_s, u"Umschalt"_s, u"Strg"_s, u"Entf"_s,
                                           u"Hoch"_s};
        QTest::newRow("fr") << u"fr"_s
                            << QStringList{u"Retour"_s, u"Maj"_s, u"Ctrl"_s, u"Suppr"_s, u"Haut"_s};
        QTest::newRow("es") << u"es"_s
                            << QStringList{u"Intro"_s, u"Mayús"_s, u"Ctrl"_s, u"Supr"_s,
                                           u"Arriba"_s};
        QTest::newRow("it") << u"it"_s
                            << QStringList{u"Invio"_s, u"Shift"_s, u"Ctrl"_s, u"Canc"_s, u"Su"_s};
        QTest::newRow("ja") << u"ja"_s
                            << QStringList{u"Return"_s, u"Shift"_s, u"Ctrl"_s, u"Del"_s, u"↑"_s};
    }

    void shouldNameEachKeyWithOneWordEverywhere() {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        const QString enter = words[0], shift = words[1], ctrl = words[2], del = words[3],
                      up = words[4];
        // GIVEN Wendle in the language
        Localised app(language);
        // THEN the Shortcuts panel's key column,
        const QStringList panel = app.shortcutsPanelKeys();
        QCOMPARE(panel.mid(0, 4),
                 (QStringList{enter, shift + u'+' + enter, u"Alt+"_s + enter, ctrl + u"+Alt+T"_s}));
        const QStringList list = panel.mid(panel.size() - 9);
        QCOMPARE(list[1], enter);
        QVERIFY2(list[4].startsWith(ctrl + u'+' + up + u' ' + ctrl + u'+'), qPrintable(list[4]));
        QCOMPARE(list[5], del);
        QCOMPARE(list[6], ctrl + u"+Z"_s);
        QCOMPARE(list[7], ctrl + u'+' + shift + u"+C"_s);
        // the help line of the entry field,
        const QString help = app.window.composer()->toolTip();
        QVERIFY2(help.startsWith(enter), qPrintable(help));
        QVERIFY2(help.contains(u" · "_s + shift + u'+' + enter), qPrintable(help));
        QVERIFY2(help.contains(u" · Alt+"_s + enter), qPrintable(help));
        // the menus,
        QCOMPARE(app.shownShortcut(u"File"_s, u"newTask"_s), ctrl + u"+N"_s);
        QCOMPARE(app.shownShortcut(u"File"_s, u"copyDay"_s), ctrl + u'+' + shift + u"+C"_s);
        // and what the window and the key's dialog say of the quick-add key (the offscreen
        // platform has no global keys, which the window tells)
        const Notice* notice = app.window.delegate->notices().find(Notice::Topic::quickAddKey);
        QVERIFY(notice);
        QVERIFY2(notice->text.contains(ctrl + u"+Alt+T"_s), qPrintable(notice->text));
        app.menus->chooseQuickAddKey();
        const auto* reset =
            app.menus->quickAddKeyDialog()->findChild<QPushButton*>(u"resetQuickAddKey"_s);
        QVERIFY2(reset->text().contains(ctrl + u"+Alt+T"_s), qPrintable(reset->text()));
    }
};

QTEST_MAIN(LocalisationTest)
#include "tst_localisation.moc"
