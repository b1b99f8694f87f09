#include "app/app_delegate.h"
#include "app/login_item.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "app/window_controls.h"
#include "language/i18n.h"
#include "menus_fixture.h"
#include "state/notice_board.h"
#include "state/uistate.h"
#include "store/store.h"
#include "support/manual_time.h"
#include "views/today/pasted_tasks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// As they read, without their access keys.
QStringList titles(const QMenu* menu) {
    QStringList list;
    for (const QAction* a : menu->actions()) {
        if (!a->isSeparator())
            list.append(accessKeys::plain(a->menu() ? a->menu()->title() : a->text()));
    }
    return list;
}

// The access key of a title: the letter after "&", lower-cased; none without one.
QChar accessKey(const QString& title) {
    for (qsizetype i = 0; i + 1 < title.size(); ++i) {
        if (title[i] == u'&' && title[i + 1] != u'&')
            return title[i + 1].toLower();
        if (title[i] == u'&')
            ++i;
    }
    return {};
}

} // namespace

class MenusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
        I18n::setLang(u"en"_s);
        QGuiApplication::clipboard()->clear();
    }

    void shouldHoldTheSixMenusUnderTheMenuButton() {
        Menus m;
        QVERIFY(m.menus->menuButton());
        QCOMPARE(m.menus->menuButton()->parentWidget(), m.delegate->window()->controls());
        QCOMPARE(titles(m.menus->menu()), (QStringList{u"Wendle"_s, u"File"_s, u"Edit"_s, u"View"_s,
                                                       u"Window"_s, u"Help"_s}));
        QCOMPARE(titles(m.menus->topMenu(u"Wendle"_s)),
                 (QStringList{u"About Wendle"_s, u"Check for Updates…"_s, u"Start at Login"_s,
                              u"Quick-Add Key…"_s, u"Quit Wendle"_s}));
        QCOMPARE(titles(m.menus->topMenu(u"View"_s)),
                 (QStringList{u"System"_s, u"Light"_s, u"Dark"_s, u"Paper"_s, u"Font"_s,
                              u"Text Size"_s, u"Margin"_s, u"Language"_s, u"Reset to Defaults"_s}));
        QCOMPARE(m.sub(u"View"_s, u"Language"_s)->actions().size(), 13);
        QVERIFY(!m.menus->topMenu(u"Nope"_s));
        // The defaults carry the check marks.
        QCOMPARE(Menus::checked(m.menus->topMenu(u"View"_s)), QStringList{u"System"_s});
        QCOMPARE(Menus::checked(m.sub(u"View"_s, u"Paper"_s)), QStringList{u"Warm"_s});
        QCOMPARE(Menus::checked(m.sub(u"View"_s, u"Language"_s)), QStringList{u"System"_s});
    }

    void shouldRetitleEveryMenuInGermanAndCheckDeutsch() {
        Menus m;
        QSignalSpy rebuilt(m.menus.get(), &AppMenus::menusRebuilt);
        m.trigger(u"language:de"_s);
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(m.delegate->ui().language(), u"de"_s);
        QCOMPARE(m.prefs.value(u"language"_s).toString(), u"de"_s);
        QCOMPARE(I18n::lang(), u"de"_s);
        const QStringList english = {u"File"_s, u"Edit"_s, u"View"_s, u"Window"_s, u"Help"_s};
        QStringList german{u"Wendle"_s};
        for (const QString& title : english) {
            german.append(I18n::t(title));
            QVERIFY(I18n::t(title) != title);
        }
        QCOMPARE(titles(m.menus->menu()), german);
        QCOMPARE(titles(m.menus->topMenu(u"Wendle"_s)).first(), I18n::t(u"About Wendle"_s));
        const QMenu* language = m.sub(u"View"_s, u"Language"_s);
        QVERIFY(language);
        QCOMPARE(accessKeys::plain(language->title()), I18n::t(u"Language"_s));
        QCOMPARE(titles(language).mid(1, 3),
                 (QStringList{u"English"_s, u"Español"_s, u"Deutsch"_s}));
        QCOMPARE(titles(language).first(), I18n::t(u"System"_s));
        QCOMPARE(Menus::checked(language), QStringList{u"Deutsch"_s});
        QCOMPARE(m.menus->menuButton()->toolTip(), I18n::t(u"Menu"_s));
    }

    void shouldGiveEveryItemItsOwnAccessKey_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "id", "ja", "ko", "zh-Hans"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    // In every menu each item has a letter of its own; in Japanese, Korean and Chinese it
    // follows the title in brackets, the letter of the English title.
    void shouldGiveEveryItemItsOwnAccessKey() {
        QFETCH(QString, language);
        Menus m;
        m.trigger(u"language:"_s + language);
        const bool bracketed = language == u"ja" || language == u"ko" || language == u"zh-Hans";
        QList<const QMenu*> menus{m.menus->menu()};
        menus.append(m.menus->menu()->findChildren<const QMenu*>());
        for (const QMenu* menu : std::as_const(menus)) {
            QSet<QChar> keys;
            for (const QAction* a : menu->actions()) {
                const QString text = a->text();
                if (a->isSeparator() || !a->isVisible())
                    continue;
                const QChar key = accessKey(text);
                const QString title = accessKeys::plain(text);
                // A language's own name in another script has no letter to type.
                if (title == u"日本語" || title == u"한국어" || title.endsWith(u"中文"))
                    continue;
                QVERIFY2(!key.isNull(), qPrintable(text));
                QVERIFY2(!keys.contains(key), qPrintable(text));
                keys.insert(key);
                const bool latin = std::any_of(title.cbegin(), title.cend(), [](QChar c) {
                    return c.isLetter() && c.script() == QChar::Script_Latin;
                });
                if (bracketed && !latin)
                    QVERIFY2(text.contains(u"(&"_s + key.toUpper() + u')'), qPrintable(text));
            }
        }
        if (bracketed) {
            QCOMPARE(m.menus->menu()->actions()[1]->text(), I18n::t(u"File"_s) + u"(&F)"_s);
            QVERIFY(m.menus->topMenu(I18n::t(u"View"_s)));
        } else {
            QCOMPARE(accessKey(m.menus->menu()->actions()[1]->text()),
                     accessKeys::plain(I18n::t(u"File"_s)).front().toLower());
        }
    }

    void shouldStoreTheChosenSettingsAndMoveTheCheckMark_data() {
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("white paper") << u"Paper"_s << u"White"_s << u"paperTone"_s << u"plain"_s;
        QTest::newRow("serif") << u"Font"_s << u"Serif"_s << u"fontDesign"_s << u"serif"_s;
        QTest::newRow("large text") << u"Text Size"_s << u"Large"_s << u"textSize"_s << u"large"_s;
        QTest::newRow("flush") << u"Margin"_s << u"Flush"_s << u"margin"_s << u"flush"_s;
        QTest::newRow("dark") << QString() << u"Dark"_s << u"appearance"_s << u"dark"_s;
    }
    void shouldStoreTheChosenSettingsAndMoveTheCheckMark() {
        QFETCH(QString, submenu);
        QFETCH(QString, item);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        Menus m;
        QMenu* menu = submenu.isEmpty() ? m.menus->topMenu(u"View"_s) : m.sub(u"View"_s, submenu);
        m.trigger(key + u':' + stored); // the choice sets are named after their preference
        QCOMPARE(m.prefs.value(key).toString(), stored);
        QCOMPARE(Menus::checked(menu), QStringList{item});
    }

    void shouldCheckNothingForAnUnknownStoredValue() {
        Menus m({{u"textSize"_s, u"huge"_s}, {u"paperTone"_s, u"Warm"_s}});
        m.menus->menuWillOpen();
        QVERIFY(Menus::checked(m.sub(u"View"_s, u"Text Size"_s)).isEmpty());
        QVERIFY(Menus::checked(m.sub(u"View"_s, u"Paper"_s)).isEmpty());
        QCOMPARE(Menus::checked(m.sub(u"View"_s, u"Margin"_s)), QStringList{u"Standard"_s});
    }

    void shouldResetFromCompactModeToTheDefaults() {
        Menus m({{u"fontDesign"_s, u"serif"_s},
                 {u"textSize"_s, u"small"_s},
                 {u"paperTone"_s, u"plain"_s},
                 {u"margin"_s, u"flush"_s},
                 {u"appearance"_s, u"dark"_s},
                 {u"language"_s, u"fr"_s}});
        m.press(QKeySequence(Qt::CTRL | Qt::Key_3));
        QCOMPARE(m.delegate->window()->targetFrame().size(), QSize(400, 600));
        m.delegate->ui().setCompact(true);
        QCoreApplication::sendPostedEvents();
        QVERIFY(m.delegate->isCompactNow());

        m.trigger(u"resetDefaults"_s);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m.delegate->window()->targetFrame().size(), QSize(300, 400));
        QVERIFY(!m.delegate->ui().compact());
        for (const auto& [key, value] : {std::pair{u"fontDesign"_s, u"system"_s},
                                         {u"textSize"_s, u"medium"_s},
                                         {u"paperTone"_s, u"warm"_s},
                                         {u"margin"_s, u"standard"_s},
                                         {u"appearance"_s, u"system"_s},
                                         {u"language"_s, u"system"_s}})
            QCOMPARE(m.prefs.value(key).toString(), value);
        QCOMPARE(I18n::lang(), I18n::resolve(u"system"_s));
        I18n::setLang(u"en"_s); // the test machine's own language, as the menus were built in
        QCOMPARE(Menus::checked(m.menus->topMenu(I18n::t(u"View"_s))),
                 QStringList{I18n::t(u"System"_s)});
        QCOMPARE(Menus::checked(m.sub(u"View"_s, u"Font"_s)), QStringList{u"System"_s});
        QCOMPARE(Menus::checked(m.sub(u"View"_s, u"Text Size"_s)), QStringList{u"Medium"_s});
        QCOMPARE(Menus::checked(m.sub(u"View"_s, u"Paper"_s)), QStringList{u"Warm"_s});
        QCOMPARE(Menus::checked(m.sub(u"View"_s, u"Margin"_s)), QStringList{u"Standard"_s});
        QCOMPARE(Menus::checked(m.sub(u"View"_s, u"Language"_s)), QStringList{u"System"_s});
    }

    void shouldResizeTheWindowFromItsKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QSize>("size");
        QTest::newRow("compact") << int(Qt::Key_1) << QSize(240, 280);
        QTest::newRow("regular") << int(Qt::Key_2) << QSize(300, 400);
        QTest::newRow("large") << int(Qt::Key_3) << QSize(400, 600);
    }
    void shouldResizeTheWindowFromItsKeys() {
        QFETCH(int, key);
        QFETCH(QSize, size);
        Menus m;
        m.press(QKeySequence(Qt::CTRL | key));
        QCOMPARE(m.delegate->window()->targetFrame().size(), size);
        QCOMPARE(m.delegate->expandedHeight(), size.height());
    }

    void shouldPasteTheClipboardAsTasks() {
        Menus m;
        const qsizetype before = m.delegate->store().items().size();
        m.press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
        QCOMPARE(m.delegate->store().items().size(), before);
        QGuiApplication::clipboard()->setText(u"milk\neggs\nbread"_s);
        m.press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
        QCOMPARE(m.delegate->store().items().size(), before + 3);
        // More than a thousand tasks wait for an answer over the window.
        QGuiApplication::clipboard()->setText(u"milk\n"_s.repeated(1001));
        m.press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
        QVERIFY(pastedTasks::question(m.delegate->window()));
        QCOMPARE(m.delegate->store().items().size(), before + 3);
    }

    void shouldOpenTheMenusFromF10() {
        Menus m;
        QVERIFY(!m.menus->menu()->isVisible());
        m.press(QKeySequence(Qt::Key_F10));
        QVERIFY(m.menus->menu()->isVisible());
        m.menus->menu()->hide();
        m.menus->menuButton()->click();
        QVERIFY(m.menus->menu()->isVisible());
        m.menus->menu()->hide();
    }

    void shouldTakeTheWindowKeysWhileTheMenusAreOpen() {
        Menus m;
        m.press(QKeySequence(Qt::Key_F10));
        QMenu* root = m.menus->menu();
        QVERIFY(root->isVisible());
        QTest::keySequence(root->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_3));
        QCOMPARE(m.delegate->window()->targetFrame().size(), QSize(400, 600));
        QVERIFY(!root->isVisible());
        m.press(QKeySequence(Qt::Key_F10));
        QVERIFY(root->isVisible());
        QTest::keySequence(root->windowHandle(), QKeySequence(Qt::Key_F10));
        QVERIFY(!root->isVisible());
    }

    void shouldUndoAndRedoOnceForEachKey() {
        Menus m;
        m.delegate->store().addLines(u"milk"_s, false);
        const qsizetype added = m.delegate->store().items().size();
        m.press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(m.delegate->store().items().size(), added - 1);
        QCOMPARE(m.delegate->store().redoCount(), 1);
        m.press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(m.delegate->store().items().size(), added);
        QCOMPARE(m.delegate->store().redoCount(), 0);
    }

    void shouldSendTheEditCommandsToTheFocusedField() {
        Menus m;
        auto* field = new QLineEdit(u"eggs"_s);
        m.delegate->window()->setContent(field);
        field->setFocus();
        m.trigger(u"selectAll"_s);
        m.trigger(u"cut"_s);
        QCOMPARE(field->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), u"eggs"_s);
        m.trigger(u"paste"_s);
        QCOMPARE(field->text(), u"eggs"_s);
    }

    void shouldCopyTheDayAsText() {
        Menus m;
        m.delegate->store().addLines(u"milk\neggs"_s, false);
        m.press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        QCOMPARE(QGuiApplication::clipboard()->text(), m.delegate->store().dayAsText());
        QVERIFY(QGuiApplication::clipboard()->text().contains(u"eggs"_s));
    }

    void shouldRetitleTheShortcutsPanelAtEachOpening() {
        Menus m;
        m.press(QKeySequence(Qt::CTRL | Qt::Key_Slash));
        QWidget* panel = m.menus->shortcutsPanel();
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->windowTitle(), u"Shortcuts"_s);
        panel->hide();
        m.menus->setLanguage(u"ja"_s);
        m.press(QKeySequence(Qt::CTRL | Qt::Key_Slash));
        QCOMPARE(m.menus->shortcutsPanel(), panel);
        QCOMPARE(panel->windowTitle(), I18n::t(u"Shortcuts"_s));
        QVERIFY(panel->windowTitle() != u"Shortcuts"_s);
    }

    void shouldOpenTheSmallWindowsBesideTheMainWindowAndCloseThemByKey_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QKeySequence>("key");
        const QKeySequence escape(Qt::Key_Escape);
        const QKeySequence close(Qt::CTRL | Qt::Key_W);
        QTest::newRow("Shortcuts, Escape") << u"shortcuts"_s << escape;
        QTest::newRow("Shortcuts, Ctrl+W") << u"shortcuts"_s << close;
        QTest::newRow("Shortcuts, Ctrl+/ again")
            << u"shortcuts"_s << QKeySequence(Qt::CTRL | Qt::Key_Slash);
        QTest::newRow("About, Escape") << u"about"_s << escape;
        QTest::newRow("About, Ctrl+W") << u"about"_s << close;
        QTest::newRow("update answer, Escape") << u"update"_s << escape;
        QTest::newRow("update answer, Ctrl+W") << u"update"_s << close;
    }
    void shouldOpenTheSmallWindowsBesideTheMainWindowAndCloseThemByKey() {
        QFETCH(QString, window);
        QFETCH(QKeySequence, key);
        Menus m;
        MainWindow* main = m.delegate->window();
        main->setGeometry(100, 100, 300, 400);
        QPointer<QWidget> shown;
        if (window == u"shortcuts") {
            m.press(QKeySequence(Qt::CTRL | Qt::Key_Slash));
            shown = m.menus->shortcutsPanel();
        } else if (window == u"about") {
            m.trigger(u"about"_s);
            shown = m.menus->aboutDialog();
        } else {
            m.trigger(u"checkForUpdates"_s);
            shown = main->findChild<QMessageBox*>(u"updateAnswer"_s);
        }
        QVERIFY(shown && shown->isVisible());
        // Beside the main window, at its top, leaving it in view and usable.
        QCOMPARE(shown->frameGeometry().topLeft(), QPoint(main->frameGeometry().right() + 13, 100));
        QVERIFY(!shown->frameGeometry().intersects(main->frameGeometry()));
        QVERIFY(!shown->isModal());
        QCOMPARE(shown->windowHandle()->transientParent(), main->windowHandle());
        // A frame of the desktop's is there to close it: no control of its own.
        QVERIFY(!shown->findChild<QWidget*>(u"closeControl"_s));

        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QTest::keySequence(shown->windowHandle(), key);
        QTRY_VERIFY(!shown || !shown->isVisible());
        QVERIFY(main->isVisible());
    }

    void shouldOfferFeedbackOnlyWithAnAddress() {
        const auto feedback = [](const Menus& m) {
            for (QAction* a : m.menus->topMenu(u"Help"_s)->actions()) {
                if (a->objectName() == u"sendFeedback")
                    return a;
            }
            return static_cast<QAction*>(nullptr);
        };
        {
            Menus m;
            QVERIFY(m.menus->supportEmail().isEmpty());
            QVERIFY(!feedback(m)->isVisible());
        }
        Menus m({{u"supportEmail"_s, u"help@example.org"_s}});
        QCOMPARE(m.menus->supportEmail(), u"help@example.org"_s);
        QVERIFY(feedback(m)->isVisible());
        QVERIFY(feedback(m)->isEnabled());
    }

    void shouldOfferTheRoundedDesignOnlyWithARoundedFace() {
        Menus m;
        QAction* rounded = nullptr;
        for (QAction* a : m.sub(u"View"_s, u"Font"_s)->actions()) {
            if (a->objectName() == u"fontDesign:rounded")
                rounded = a;
        }
        QVERIFY(rounded);
        const QString family = UIState::roundedFamily();
        // The package brings Quicksand, and so does scripts/install-deps for the tests.
        QVERIFY2(!family.isEmpty(), "no rounded font installed");
        QVERIFY(rounded->isEnabled());
        QCOMPARE(UIState::designFont(FontDesign::rounded, 13).family(), family);
        QVERIFY(UIState::designFont(FontDesign::standard, 13).family() != family);
    }

    void shouldShowTheAboutDialog() {
        Menus m;
        m.trigger(u"about"_s);
        QWidget* about = m.menus->aboutDialog();
        QVERIFY(about && about->isVisible());
        const auto* credit = about->findChild<QLabel*>(u"credit"_s);
        QVERIFY(credit);
        QCOMPARE(credit->text(), u"Your daily list."_s);
        QCOMPARE(credit->font().pixelSize(), 11);
    }

    void shouldLeaveUpdatesToThePackageManagerWithoutAFeed() {
        Menus m;
        m.trigger(u"checkForUpdates"_s);
        const auto* answer = m.delegate->window()->findChild<QMessageBox*>(u"updateAnswer"_s);
        QVERIFY(answer);
        QCOMPARE(answer->text(), u"Updates come from the system's package manager."_s);
    }

    void shouldToggleStartAtLogin() {
        Menus m;
        const QString path = LoginItem(u"io.github.wendle.Wendle"_s, {}).path();
        QVERIFY(!QFile::exists(path));
        QMenu* app = m.menus->topMenu(u"Wendle"_s);
        m.trigger(u"startAtLogin"_s);
        QVERIFY(QFile::exists(path));
        QCOMPARE(Menus::checked(app), QStringList{u"Start at Login"_s});
        m.trigger(u"startAtLogin"_s);
        QVERIFY(!QFile::exists(path));
        QVERIFY(Menus::checked(app).isEmpty());
    }

    // A refused write is said in the window, not only beeped, until a later change works.
    void shouldSayWhyStartAtLoginCouldNotBeTurnedOn() {
        Menus m;
        const QString path = LoginItem(u"io.github.wendle.Wendle"_s, {}).path();
        const QString folder = QFileInfo(path).absolutePath();
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        QMenu* app = m.menus->topMenu(u"Wendle"_s);
        m.trigger(u"startAtLogin"_s);
        const Notice* notice = m.delegate->notices().find(Notice::Topic::startAtLogin);
        QVERIFY(notice);
        QCOMPARE(notice->text,
                 u"Start at Login could not be turned on: the system reported an error."_s);
        QVERIFY(notice->detail.startsWith(path + u": "_s));
        QVERIFY(notice->dismissible);
        QVERIFY(Menus::checked(app).isEmpty());
        m.menus->setLanguage(u"de"_s);
        QCOMPARE(m.delegate->notices().find(Notice::Topic::startAtLogin)->text,
                 u"„Bei Anmeldung starten“ konnte nicht eingeschaltet werden: das System hat "
                 u"einen Fehler gemeldet."_s);
        m.menus->setLanguage(u"en"_s);
        app = m.menus->topMenu(u"Wendle"_s);
        QVERIFY(QFile::remove(folder));
        m.trigger(u"startAtLogin"_s);
        QVERIFY(!m.delegate->notices().find(Notice::Topic::startAtLogin));
        QVERIFY(QFile::exists(path));
        m.trigger(u"startAtLogin"_s);
    }

    // Open notices follow a change of language; a closed one stays closed.
    void shouldWordTheNoticesInTheNewLanguage() {
        Menus m;
        NoticeBoard& board = m.delegate->notices();
        QVERIFY(board.find(Notice::Topic::quickAddKey));
        m.menus->setLanguage(u"de"_s);
        QCOMPARE(board.find(Notice::Topic::quickAddKey)->text,
                 u"Diese Arbeitsumgebung bietet keine globalen Tasten: Strg+Alt+T bewirkt hier "
                 u"nichts."_s);
        board.dismiss(Notice::Topic::quickAddKey);
        m.menus->setLanguage(u"fr"_s);
        QVERIFY(!board.find(Notice::Topic::quickAddKey));
    }

    // From the menu, and from the notice's button when the key is not to be had.
    void shouldOpenTheQuickAddKeyDialog() {
        Menus m;
        m.trigger(u"chooseQuickAddKey"_s);
        QWidget* dialog = m.menus->quickAddKeyDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), u"Quick-Add Key"_s);
        dialog->close();
        // No global keys in this test's session: the notice says so, with nothing to choose.
        const Notice* notice = m.delegate->notices().find(Notice::Topic::quickAddKey);
        QVERIFY(notice);
        QCOMPARE(notice->text,
                 u"This desktop offers no global keys: Ctrl+Alt+T does nothing here."_s);
        m.delegate->notices().post({Notice::Topic::quickAddKey, u"Taken"_s, {}, u"Choose…"_s});
        m.delegate->notices().invoke(Notice::Topic::quickAddKey);
        QVERIFY(dialog->isVisible());
    }
};

QTEST_MAIN(MenusTest)
#include "tst_menus.moc"
