#pragma once

#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QAction;
class QMenuBar;
class QSettings;
class QToolButton;

namespace wendle {

class Commands;
class LoginItem;
class MainWindow;
class NoticeBoard;
class QuickAddKey;
class QuickAddKeyDialog;
class Store;
class UIState;
class Updater;

// What the menus act on; everything outlives the menus.
struct MenuServices {
    Commands* commands = nullptr; // where the menus' commands join the application's
    MainWindow* window = nullptr;
    QSettings* prefs = nullptr;
    UIState* ui = nullptr;
    Store* store = nullptr;
    NoticeBoard* notices = nullptr;
    QuickAddKey* quickAddKey = nullptr;                // none: the key cannot be chosen
    std::function<void()> newTask;                     // the window comes forward to add one
    std::function<void()> applyAppearance;             // the "appearance" preference changed
    std::function<void(const QSize&)> applyWindowSize; // a size of the Window menu
};

// The menus and the commands behind them: the menu button in the window's header (and F10), or
// the desktop's global menu bar where there is one. The commands' actions are the window's
// shortcuts too. The menus are rebuilt as a whole on every language change, around the same
// actions.
class AppMenus : public QObject {
    Q_OBJECT

public:
    using PanelFactory = std::function<QWidget*()>;

    AppMenus(MenuServices services, std::unique_ptr<LoginItem> loginItem,
             QObject* parent = nullptr);
    ~AppMenus() override;

    // The six menus in the current language; the first is the application menu, "Wendle".
    QMenu* buildMenu();
    // The menus shown now.
    QMenu* menu() const { return m_menu; }
    // The submenu with the given (localised) title, or none.
    QMenu* topMenu(const QString& title) const;
    QToolButton* menuButton() const { return m_button; }
    QMenuBar* nativeMenuBar() const { return m_menuBar; }
    // Pops the menus up under the menu button (F10).
    void openMenu();

    void updateAppearanceMenu();
    void updateStyleMenus();
    void updateLanguageMenu();
    void updateLoginMenu();
    // The application menu or the View menu is about to open.
    void menuWillOpen();

    // The commands.
    void setAppearance(const QString& mode);
    void setPaperTone(const QString& tone);
    void setFontDesign(const QString& design);
    void setTextSize(const QString& size);
    void setMargin(const QString& margin);
    void setLanguage(const QString& language);
    void resetDefaults();
    void setWindowSize(const QSize& size);
    void toggleLoginItem();
    void chooseQuickAddKey();
    void showAbout();
    void sendFeedback();
    void newTask();
    void copyDay();
    void pasteTasks();
    void showShortcuts();
    void checkForUpdates();

    // The address Send Feedback writes to: the "supportEmail" preference, else the build's.
    QString supportEmail() const;
    // Makes the shortcuts panel on its first opening; without one the panel stays empty.
    void setShortcutsPanelFactory(PanelFactory factory) {
        m_shortcutsPanelFactory = std::move(factory);
    }
    QWidget* shortcutsPanel() const { return m_shortcutsPanel; }
    QWidget* aboutDialog() const { return m_about; }
    QWidget* quickAddKeyDialog() const;
    Updater& updater() const { return *m_updater; }

    static constexpr QSize compactSize{240, 280};
    static constexpr QSize regularSize{300, 400};
    static constexpr QSize largeSize{400, 600};

Q_SIGNALS:
    // New menus were installed (language change or reset).
    void menusRebuilt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addCommands();
    void installMenus();
    void showLoginFailure();

    MenuServices m_services;
    Commands& m_commands;
    MainWindow& m_window;
    std::unique_ptr<LoginItem> m_loginItem;
    std::unique_ptr<Updater> m_updater;
    // The window owns the menus and the small windows; they go with it.
    QPointer<QMenu> m_menu;
    QToolButton* m_button = nullptr;
    QMenuBar* m_menuBar = nullptr;
    PanelFactory m_shortcutsPanelFactory;
    std::optional<std::pair<bool, int>> m_loginFailure; // turning on or off, and its errno
    QPointer<QWidget> m_shortcutsPanel;
    QPointer<QWidget> m_about;
    QPointer<QuickAddKeyDialog> m_quickAddKeyDialog;
};

} // namespace wendle
