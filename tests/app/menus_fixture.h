#pragma once

#include "app/access_keys.h"
#include "app/app_delegate.h"
#include "app/commands.h"
#include "app/login_item.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "language/i18n.h"
#include "support/manual_time.h"
#include "support/real_desktop.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

namespace wendle::test {

using namespace Qt::StringLiterals;

// A launched delegate with its menus, over temporary folders.
struct Menus {
    QTemporaryDir dir;
    QSettings prefs{dir.filePath(u"Wendle.conf"_s), QSettings::IniFormat};
    ManualTime time{QDateTime(QDate(2026, 6, 15), QTime(10, 0))};
    DesktopServices desktop;
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<AppMenus> menus;

    explicit Menus(const QList<std::pair<QString, QString>>& stored = {}) {
        for (const auto& [key, value] : stored)
            prefs.setValue(key, value);
        AppServices services;
        services.prefs = &prefs;
        services.dataRoot = dir.filePath(u"data"_s);
        services.clock = &time;
        services.scheduler = &time;
        provideRealDesktop(services, desktop);
        delegate = std::make_unique<AppDelegate>(services);
        delegate->applicationDidFinishLaunching();
        menus = std::make_unique<AppMenus>(
            delegate->menuServices(),
            std::make_unique<LoginItem>(u"io.github.wendle.Wendle"_s, u"/usr/bin/wendle"_s));
    }
    ~Menus() {
        menus.reset();
        delegate.reset();
    }

    QMenu* sub(const QString& top, const QString& title) const {
        for (QAction* a : menus->topMenu(I18n::t(top))->actions()) {
            if (a->menu() && accessKeys::plain(a->text()) == I18n::t(title))
                return a->menu();
        }
        return nullptr;
    }
    // The titles of a menu's checked items.
    static QStringList checked(const QMenu* menu) {
        QStringList titles;
        for (const QAction* a : menu->actions()) {
            if (a->isChecked())
                titles.append(accessKeys::plain(a->text()));
        }
        return titles;
    }
    // Runs the command of that name ("undo", "paperTone:plain"), as its menu item does.
    void trigger(const QString& command) const {
        QAction* a = delegate->commands().action(command);
        if (!a)
            QFAIL(qPrintable(u"no command "_s + command));
        a->trigger();
    }
    void press(const QKeySequence& key) const {
        // Window shortcuts need the window active, which the first key event only starts.
        delegate->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(delegate->window()));
        QTest::keySequence(delegate->window()->windowHandle(), key);
    }
};

} // namespace wendle::test
