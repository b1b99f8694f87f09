#include "app/login_item.h"
#include "app/menus.h"
#include "language/i18n.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>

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
            *window.delegate,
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

    // A menu item's key equivalent as the menu shows it.
    QString shownShortcut(const QString& menu, const QString& item) const {
        for (const QAction* a : menus->topMenu(I18n::t(menu))->actions()) {
            if (a->text() == I18n::t(item))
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
        QCOMPARE(app.shownShortcut(u"File"_s, u"New Task"_s), u"Strg+N"_s);

        // WHEN the language changes from the menu, without a restart
        app.menus->setLanguage(u"fr"_s);
        // THEN it follows at once
        QCOMPARE(app.contextMenu().value(0), u"Annuler"_s);
        QCOMPARE(app.updateAnswerButton(), u"Fermer"_s);
        QCOMPARE(app.shownShortcut(u"Edit"_s, u"Redo"_s), u"Ctrl+Maj+Z"_s);

        // and back to English, with nothing of the former languages left
        app.menus->setLanguage(u"en"_s);
        QCOMPARE(app.contextMenu().value(0), u"Undo"_s);
        QCOMPARE(app.updateAnswerButton(), u"Close"_s);
        QCOMPARE(app.shownShortcut(u"File"_s, u"New Task"_s), u"Ctrl+N"_s);
    }
};

QTEST_MAIN(LocalisationTest)
#include "tst_localisation.moc"
