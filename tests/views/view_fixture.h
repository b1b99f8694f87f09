#pragma once

#include "state/interface_language.h"
#include "state/selection_model.h"
#include "state/uistate.h"
#include "support/store_fixture.h"
#include "views/common/text_block.h"
#include "views/today/add_field.h"
#include "views/today/composer.h"
#include "views/today/content_view.h"
#include "views/today/header_view.h"
#include "views/today/row_view.h"
#include "views/today/task_list_view.h"
#include "views/today/today_actions.h"

#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTest>

#include <memory>

namespace wendle::test {

// The today window on the real store in a temporary folder, driven by the manual clock.
struct ViewFixture {
    StoreFixture storeFixture;
    std::unique_ptr<QSettings> prefs;
    std::unique_ptr<UIState> ui;
    std::unique_ptr<InterfaceLanguage> language;
    std::unique_ptr<SelectionModel> sel;
    std::unique_ptr<ContentView> view;
    NoticeBoard* notices = nullptr; // set before start to show notices

    Store& store() { return *storeFixture.store; }
    ManualTime& time() { return storeFixture.time; }

    // Starts the store with these tasks and shows the window, active, as a user would see it.
    // Preferences given here are stored before the window is made.
    ContentView& start(const TodoList& items, const QVariantMap& preferences = {}) {
        Store& s = storeFixture.start();
        s.setItems(items);
        prefs = std::make_unique<QSettings>(storeFixture.root.filePath(QStringLiteral("prefs.ini")),
                                            QSettings::IniFormat);
        for (auto it = preferences.cbegin(); it != preferences.cend(); ++it)
            prefs->setValue(it.key(), it.value());
        ui = std::make_unique<UIState>(prefs.get());
        language = std::make_unique<InterfaceLanguage>(*ui);
        sel = std::make_unique<SelectionModel>();
        ViewContext context{&s,          ui.get(),
                            sel.get(),   &storeFixture.time,
                            prefs.get(), [this] { return storeFixture.reduceMotion; }};
        context.notices = notices;
        view = std::make_unique<ContentView>(context);
        view->resize(300, 500);
        view->show();
        QApplication::setActiveWindow(view.get());
        QApplication::processEvents(); // the entry field takes the focus on the next turn
        return *view;
    }

    RowView* row(const TaskId& id) const { return view->taskList()->row(id); }
    RowView* row(int index) const { return view->taskList()->rows().value(index); }

    // A point on the row that none of its parts takes.
    static QPoint blank(const RowView* row) { return {row->width() - 60, 6}; }

    void click(const TaskId& id, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(row(id), Qt::LeftButton, modifiers, blank(row(id)));
    }

    // Opens the row's context menu and triggers one of its items.
    bool chooseFromMenu(const TaskId& id, const QString& action) {
        RowView* target = row(id);
        QContextMenuEvent event(QContextMenuEvent::Mouse, blank(target),
                                target->mapToGlobal(blank(target)));
        QApplication::sendEvent(target, &event);
        auto* menu = target->findChild<QMenu*>(QStringLiteral("rowMenu"));
        if (!menu)
            return false;
        // As a menu does: it closes, then the item acts.
        QAction* chosen = menu->findChild<QAction*>(action);
        menu->setAttribute(Qt::WA_DeleteOnClose, false);
        menu->close();
        // The offscreen platform gave the activation to the menu and leaves none active.
        QApplication::processEvents();
        QApplication::setActiveWindow(view.get());
        if (chosen)
            chosen->trigger();
        delete menu;
        QApplication::processEvents();
        return chosen != nullptr;
    }

    // A drag that enters target and is dropped there, as the platform delivers it.
    static bool dropOn(QWidget* target, const QMimeData& data, Qt::DropActions actions,
                       QPoint at = {5, 5}) {
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(at, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    QList<QString> texts() const {
        QList<QString> result;
        for (const TodoItem& item : storeFixture.store->items())
            result.append(item.text);
        return result;
    }

    const TodoItem* find(const QString& text) const {
        for (const TodoItem& item : storeFixture.store->items()) {
            if (item.text == text)
                return &item;
        }
        return nullptr;
    }
};

} // namespace wendle::test
