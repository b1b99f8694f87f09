#pragma once

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QSettings;
class QWidget;

namespace wendle {

class Clock;
class Commands;
class DayWatcher;
class DiskIo;
class DesktopNotificationCenter;
class InterfaceLanguage;
struct DesktopServices;
class MainWindow;
struct MenuServices;
class NoticeBoard;
class PortalSettings;
class QuickAddKey;
class SaveFailureReport;
class Scheduler;
class SelectionModel;
class StatusItem;
class Store;
class TerminationSignals;
class UIState;

// What the delegate needs from the world; main passes the real ones, tests temporary ones.
struct AppServices {
    QSettings* prefs = nullptr; // the standard preferences, outliving the delegate
    QString dataRoot;           // the per-user data directory
    Clock* clock = nullptr;
    Scheduler* scheduler = nullptr;
    std::shared_ptr<DiskIo> disk;       // null: the real file system
    DesktopServices* desktop = nullptr; // all of them present, outliving the delegate
    bool writeInBackground = false;     // the store's writes on a thread of their own
    bool archiveInBackground = false;   // the archive decoded after the rest, on its own thread
};

// The application's delegate: owns the three shared holders (Store, UIState, SelectionModel),
// opens the main window, keeps the tray count, the global quick-add key, compact mode and the
// rollover triggers, and is the target of the application's commands.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    using ContentFactory = std::function<QWidget*(AppDelegate&)>;

    explicit AppDelegate(AppServices services, QObject* parent = nullptr);
    ~AppDelegate() override;

    // Makes the main window's content; without one a placeholder is shown. Set before launch.
    void setContentFactory(ContentFactory factory) { m_contentFactory = std::move(factory); }

    // The launch sequence: notifications, the window, the subscriptions, the hot key, the tray,
    // the wake triggers and the appearance.
    void applicationDidFinishLaunching();

    Store& store() const { return *m_store; }
    UIState& ui() const { return *m_ui; }
    SelectionModel& sel() const { return *m_sel; }
    QSettings& prefs() const { return *m_services.prefs; }
    MainWindow* window() const { return m_window.get(); }
    DayWatcher& dayWatcher() const;
    DesktopNotificationCenter& notifications() const;
    // What the today window tells the user above its entry field.
    NoticeBoard& notices() const { return *m_notices; }
    // The global quick-add key; there from the end of the launch sequence on.
    QuickAddKey* quickAddKey() const { return m_quickAddKey; }
    // The application's commands; the delegate's own are quit, undo and redo.
    Commands& commands() const { return *m_commands; }
    // Ctrl+Q, the quit command.
    QAction* quitAction() const;
    // What the menus act on.
    MenuServices menuServices();

    // Brings the main window forward as the active window and asks for the entry field.
    void focusQuickAdd();
    // A later launch asked for the window, with its activation token.
    void activate(const QString& token);

    // Collapses the window to its header strip or grows it back; the top edge stays.
    void applyCompact(bool compact);
    // The window sizes of the Window menu: compact mode ends, the top edge stays.
    void applyWindowSize(const QSize& size);
    // Fits a frame into the visible area of the window's screen.
    QRect constrainToScreen(const QRect& frame) const;

    // Fusion with Wendle's light or dark palette, from the "appearance" preference; "system"
    // follows the desktop's colour scheme.
    void applyAppearance();

    // The open tasks shown today; the tray's count.
    int openTaskCount() const;
    // The tray icon exists and a tray host shows it.
    bool trayShowing() const;
    // The desktop asks for less motion.
    bool reduceMotion() const;

    int expandedHeight() const { return m_expandedHeight; }
    bool isCompactNow() const { return m_isCompactNow; }

    // Quits the application; a save that failed is tried once more first.
    void quit();

Q_SIGNALS:
    // Quick add was asked for (hot key, tray, New Task, a later launch): the today window leaves
    // compact mode and the archive, and the entry field takes the keyboard focus.
    void focusAddRequested();

private:
    void openWindowShell();
    void addCommands();
    void fillWindow();
    bool darkAppearance() const;
    void registerHotKey();
    void showQuickAddKeyState();
    void reportSaveFailures();
    void createStatusItem();
    void updateStatusCount();
    void watchDay();
    void saveFrame();
    void prepareToQuit();

    AppServices m_services;
    DesktopServices& m_desktop;
    std::unique_ptr<NoticeBoard> m_notices;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<UIState> m_ui;
    std::unique_ptr<InterfaceLanguage> m_language; // after m_ui, ahead of every listener
    std::unique_ptr<SelectionModel> m_sel;
    ContentFactory m_contentFactory;
    QuickAddKey* m_quickAddKey = nullptr;
    SaveFailureReport* m_saveFailures = nullptr;
    TerminationSignals* m_termination = nullptr;
    Commands* m_commands = nullptr;
    QByteArray m_savedFrame; // as last stored, so an unmoved window writes nothing
    int m_expandedHeight = 400;
    bool m_isCompactNow = false;
    bool m_preparedToQuit = false;
    // Last, so that they go first: the window's handlers act on the state above.
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<StatusItem> m_statusItem;
};

} // namespace wendle
