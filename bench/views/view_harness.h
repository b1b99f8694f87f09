#pragma once

#include "platform/disk_io.h"
#include "state/interface_language.h"
#include "state/palette.h"
#include "state/selection_model.h"
#include "state/uistate.h"
#include "store/store.h"
#include "support/manual_time.h"
#include "views/today/content_view.h"

#include <QApplication>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <memory>

namespace wendle::bench {

// Keeps the day file in memory, so that a change costs what the store and the views do and
// not what the disk does.
class MemoryDisk : public DiskIo {
public:
    bool writeFileAtomically(const QString&, const QByteArray& data) override {
        m_last = data;
        return true;
    }

private:
    QByteArray m_last;
};

// The today window on a store in a temporary folder, with a clock that stands still.
struct ViewHarness {
    QTemporaryDir root;
    test::ManualTime time{QDateTime(QDate(2026, 6, 15), QTime(10, 0))};
    QSettings prefs{root.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    std::unique_ptr<Store> store;
    std::unique_ptr<UIState> ui;
    std::unique_ptr<InterfaceLanguage> language;
    std::unique_ptr<SelectionModel> sel;
    std::unique_ptr<ContentView> view;
    bool reduceMotion = false;

    void start(const TodoList& items) {
        StoreServices services;
        services.dataRoot = root.path();
        services.clock = &time;
        services.scheduler = &time;
        services.reduceMotion = [this] { return reduceMotion; };
        services.disk = std::make_shared<MemoryDisk>();
        // As the program saves: the window's cost of a change leaves the writing to the writer.
        services.writeInBackground = true;
        store = std::make_unique<Store>(services);
        store->setItems(items);
        ui = std::make_unique<UIState>(&prefs);
        language = std::make_unique<InterfaceLanguage>(*ui);
        sel = std::make_unique<SelectionModel>();
        makeView();
    }

    // A new window on the same store, as at a start of the program.
    void makeView() {
        view.reset();
        ViewContext context{store.get(), ui.get(), sel.get(),
                            &time,       &prefs,   [this] { return reduceMotion; }};
        view = std::make_unique<ContentView>(context);
    }

    // Fusion on Wendle's palette, as the delegate applies it.
    static void applyStyle(const Appearance& appearance) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(Palette::widgetPalette(appearance));
    }

    // After start().
    void applyAppearance(bool dark) {
        ui->setDarkAppearance(dark);
        applyStyle(ui->appearance());
    }
};

} // namespace wendle::bench
