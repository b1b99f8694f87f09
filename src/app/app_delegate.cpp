#include "app/app_delegate.h"

#include "app/caret_blink.h"
#include "app/commands.h"
#include "app/desktop_services.h"
#include "app/key_monitor.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "app/placeholder_content.h"
#include "app/quick_add_key.h"
#include "app/quick_add_key_text.h"
#include "app/save_failure_report.h"
#include "app/status_item.h"
#include "app/undo_commands.h"
#include "app/window_controls.h"
#include "app/write_failure_text.h"
#include "platform/day_watcher.h"
#include "platform/desktop_notification_center.h"
#include "platform/global_hot_key.h"
#include "platform/portal_settings.h"
#include "platform/termination_signals.h"
#include "platform/tray_host_watcher.h"
#include "platform/x11_startup.h"
#include "platform/x11_window.h"
#include "state/interface_language.h"
#include "state/notice_board.h"
#include "state/open_task_count.h"
#include "state/palette.h"
#include "state/preferences.h"
#include "state/selection_model.h"
#include "state/uistate.h"
#include "state/vanished_tasks.h"
#include "state/window_frames.h"
#include "store/arrivals.h"
#include "store/store.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace wendle {

AppDelegate::AppDelegate(AppServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_desktop(*m_services.desktop) {
    Q_ASSERT(m_services.prefs && m_services.clock && m_services.scheduler);
    // The display state first: the window draws in its appearance. The window comes on screen
    // on its paper while the day file loads; the launch sequence fills it.
    m_ui = std::make_unique<UIState>(m_services.prefs);
    m_language = std::make_unique<InterfaceLanguage>(*m_ui);
    openWindowShell();
    // A click on an arrival notification brings the window forward to add a task.
    connect(m_desktop.notifications.get(), &DesktopNotificationCenter::opened, this,
            &AppDelegate::activate);

    StoreServices storeServices;
    storeServices.dataRoot = m_services.dataRoot;
    storeServices.clock = m_services.clock;
    storeServices.scheduler = m_services.scheduler;
    storeServices.beep = [] { QApplication::beep(); };
    storeServices.reduceMotion = [portal = m_desktop.portal.get()] {
        return portal->reduceMotion();
    };
    storeServices.notifications = m_desktop.notifications.get();
    storeServices.disk = m_services.disk;
    storeServices.writeInBackground = m_services.writeInBackground;
    storeServices.archiveInBackground = m_services.archiveInBackground;
    storeServices.dayFileWatcher = m_desktop.dayFileWatcher.get();
    m_store = std::make_unique<Store>(std::move(storeServices));
    m_sel = std::make_unique<SelectionModel>();
    connect(m_store.get(), &Store::reloaded, this,
            [this] { forgetVanishedTasks(*m_sel, *m_store); });
    m_notices = std::make_unique<NoticeBoard>();
    reportSaveFailures();

    // Closing the window hides it while a tray shows Wendle, and minimises it otherwise; the
    // tray, the hot key and a new launch bring it back.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &AppDelegate::prepareToQuit);
}

AppDelegate::~AppDelegate() = default;

DayWatcher& AppDelegate::dayWatcher() const {
    return *m_desktop.dayWatcher;
}

DesktopNotificationCenter& AppDelegate::notifications() const {
    return *m_desktop.notifications;
}

void AppDelegate::applicationDidFinishLaunching() {
    m_store->resyncArrivalNotifications();
    const QVariant testArrival = prefs().value(preferences::testArrival);
    if (testArrival.metaType() == QMetaType::fromType<QString>())
        submitTestArrival(notifications(), testArrival.toString());

    fillWindow();
    new CaretBlink(*m_services.scheduler, this);
    KeyContext keys;
    keys.store = m_store.get();
    keys.ui = m_ui.get();
    keys.sel = m_sel.get();
    keys.scheduler = m_services.scheduler;
    keys.window = window();
    keys.focusAdd = [this] { Q_EMIT focusAddRequested(); };
    installKeyMonitors(keys, {commands().action(u"undo"_s), commands().action(u"redo"_s)});

    connect(m_ui.get(), &UIState::compactChanged, this, &AppDelegate::applyCompact,
            Qt::QueuedConnection);
    // The notices and the window controls in the new language; a notice the user closed stays
    // closed.
    connect(m_ui.get(), &UIState::languageChanged, this, [this] {
        if (m_notices->find(Notice::Topic::quickAddKey))
            showQuickAddKeyState();
        m_saveFailures->retranslate();
        m_window->controls()->retranslate();
    });
    connect(
        m_ui.get(), &UIState::paperToneChanged, this, [this] { applyAppearance(); },
        Qt::QueuedConnection);

    registerHotKey();
    createStatusItem();
    connect(m_store.get(), &Store::itemsChanged, this, &AppDelegate::updateStatusCount,
            Qt::QueuedConnection);

    watchDay();

    applyAppearance();
    PortalSettings* portal = m_desktop.portal.get();
    connect(portal, &PortalSettings::colorSchemeChanged, this, &AppDelegate::applyAppearance);
    // Live desktop settings are not needed for the first frame.
    QTimer::singleShot(0, portal, [portal] { portal->start(); });
}

void AppDelegate::openWindowShell() {
    if (preferences::readString(prefs(), preferences::appearance,
                                preferences::byDefault::appearance) == u"system")
        m_desktop.portal->readColorSchemeNow();
    m_ui->setDarkAppearance(darkAppearance());
    m_window = std::make_unique<MainWindow>(m_ui.get());

    const QVariant frame = prefs().value(preferences::windowFrame);
    const bool restored = frame.metaType() == QMetaType::fromType<QByteArray>() &&
                          frames::isWholeSavedGeometry(frame.toByteArray()) &&
                          m_window->restoreGeometry(frame.toByteArray());
    if (restored)
        m_savedFrame = frame.toByteArray();
    if (!restored) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect centred(QPoint(), MainWindow::contentSize);
            centred.moveCenter(screen->availableGeometry().center());
            m_window->setGeometry(constrainToScreen(centred));
        }
    }
    connect(m_window.get(), &MainWindow::frameSettled, this, &AppDelegate::saveFrame);

    addCommands();

    x11::showOnAllDesktops(m_window->windowHandle());
    m_window->show();
}

// The store is not there yet; the commands reach it when they run.
void AppDelegate::addCommands() {
    m_commands = new Commands(this);
    m_commands->add(
        u"quit"_s, "Quit Wendle", this, [this] { quit(); }, {QKeySequence(Qt::CTRL | Qt::Key_Q)},
        Qt::ApplicationShortcut);
    m_commands->add(u"undo"_s, "Undo", this, [this] { undoCommand(*m_store); },
                    {QKeySequence(QKeySequence::Undo)});
    m_commands->add(
        u"redo"_s, "Redo", this, [this] { redoCommand(*m_store); },
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    m_window->addActions(m_commands->withKeys());
}

QAction* AppDelegate::quitAction() const {
    return m_commands->action(u"quit"_s);
}

MenuServices AppDelegate::menuServices() {
    MenuServices services;
    services.commands = m_commands;
    services.window = m_window.get();
    services.prefs = m_services.prefs;
    services.ui = m_ui.get();
    services.store = m_store.get();
    services.notices = m_notices.get();
    services.quickAddKey = m_quickAddKey;
    services.newTask = [this] { focusQuickAdd(); };
    services.applyAppearance = [this] { applyAppearance(); };
    services.applyWindowSize = [this](const QSize& size) { applyWindowSize(size); };
    return services;
}

void AppDelegate::fillWindow() {
    QWidget* content =
        m_contentFactory ? m_contentFactory(*this) : new PlaceholderContent(*m_store, *m_ui);
    m_window->setContent(content);
    m_window->raise();
    m_window->activateWindow();
}

void AppDelegate::registerHotKey() {
    m_quickAddKey = new QuickAddKey(prefs(), *m_desktop.hotKey, this);
    connect(m_quickAddKey, &QuickAddKey::pressed, this, &AppDelegate::focusQuickAdd);
    connect(m_quickAddKey, &QuickAddKey::changed, this, &AppDelegate::showQuickAddKeyState);
    m_quickAddKey->start();
}

// The notice stays until the key works, another is chosen or the user dismisses it.
void AppDelegate::showQuickAddKeyState() {
    if (const auto notice = quickAddKeyNotice(m_quickAddKey->key(), m_quickAddKey->state()))
        m_notices->post(*notice);
    else
        m_notices->withdraw(Notice::Topic::quickAddKey);
}

void AppDelegate::reportSaveFailures() {
    auto notify = [notifications = m_desktop.notifications.get()](const QString& title,
                                                                  const QString& body) {
        NotificationRequest request;
        request.identifier = u"save-failed"_s;
        request.title = title;
        request.body = body;
        request.trigger = NotificationTrigger::interval(0);
        notifications->showNow(request);
    };
    m_saveFailures = new SaveFailureReport(*m_store, *m_notices, std::move(notify), this);
    connect(m_saveFailures, &SaveFailureReport::trayLineChanged, this, [this] {
        if (m_statusItem)
            m_statusItem->setProblem(m_saveFailures->trayLine());
    });
}

void AppDelegate::createStatusItem() {
    TrayHostWatcher* trayHost = m_desktop.trayHost.get();
    // With no tray to bring it back from, a hidden window would be out of reach.
    m_window->setHideOnClose([this] { return trayShowing(); });
    connect(trayHost, &TrayHostWatcher::lost, this, [this] {
        if (m_window && !m_window->isVisible() && !trayShowing())
            m_window->showMinimized();
    });
    connect(trayHost, &TrayHostWatcher::available, this, [this] {
        if (m_statusItem)
            return;
        m_statusItem = std::make_unique<StatusItem>();
        StatusItem* item = m_statusItem.get();
        connect(m_ui.get(), &UIState::languageChanged, item, &StatusItem::refreshTexts);
        item->setProblem(m_saveFailures->trayLine());
        connect(item, &StatusItem::quickAddRequested, this, &AppDelegate::focusQuickAdd);
        connect(item, &StatusItem::quitRequested, this, &AppDelegate::quit);
        updateStatusCount();
    });
    trayHost->start();
}

bool AppDelegate::trayShowing() const {
    return m_statusItem && m_desktop.trayHost->isAvailable();
}

void AppDelegate::updateStatusCount() {
    if (m_statusItem)
        m_statusItem->setCount(openTaskCount());
}

void AppDelegate::watchDay() {
    DayWatcher* watcher = m_desktop.dayWatcher.get();
    connect(watcher, &DayWatcher::dayMayHaveChanged, this, [this] {
        m_store->rolloverIfNeeded();
        notifications().rearm();
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [watcher](Qt::ApplicationState s) {
                if (s == Qt::ApplicationActive)
                    watcher->recheck();
            });
    watcher->start();
    m_termination = new TerminationSignals(this);
    connect(m_termination, &TerminationSignals::received, this, &AppDelegate::quit);
    QTimer::singleShot(0, watcher, [watcher] { watcher->watchSystem(); });
}

void AppDelegate::focusQuickAdd() {
    if (!m_window)
        return;
    if (m_window->isMinimized())
        m_window->showNormal();
    else
        m_window->show();
    m_window->raise();
    m_window->activateWindow();
    Q_EMIT focusAddRequested();
}

void AppDelegate::activate(const QString& token) {
    if (m_window && !token.isEmpty()) {
        if (QGuiApplication::platformName() == u"wayland")
            qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
        else
            x11::completeLaunch(m_window->windowHandle(), token.toUtf8());
    }
    focusQuickAdd();
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

void AppDelegate::applyCompact(bool compact) {
    if (!m_window || compact == m_isCompactNow)
        return;
    m_isCompactNow = compact;
    const QRect frame = m_window->targetFrame();
    QRect next;
    if (compact) {
        m_expandedHeight = frame.height();
        next = frames::collapsed(frame);
    } else {
        next = frames::expanded(frame, m_expandedHeight);
    }
    m_window->setCompactMinimum(compact);
    m_window->applyFrame(constrainToScreen(next), !reduceMotion());
}

void AppDelegate::applyWindowSize(const QSize& size) {
    m_ui->setCompact(false);
    if (!m_window)
        return;
    const QRect next = frames::resized(m_window->targetFrame(), size);
    m_window->applyFrame(constrainToScreen(next), !reduceMotion());
    m_expandedHeight = size.height();
}

QRect AppDelegate::constrainToScreen(const QRect& frame) const {
    const QScreen* screen =
        m_window && m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return frame;
    return frames::constrainedTo(frame, screen->availableGeometry());
}

bool AppDelegate::darkAppearance() const {
    const QString mode = preferences::readString(prefs(), preferences::appearance,
                                                 preferences::byDefault::appearance);
    if (mode == u"dark")
        return true;
    if (mode == u"light")
        return false;
    return m_desktop.portal->colorScheme() == PortalSettings::ColorScheme::dark;
}

void AppDelegate::applyAppearance() {
    m_ui->setDarkAppearance(darkAppearance());
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (app->style()->name().compare(u"fusion"_s, Qt::CaseInsensitive) != 0)
            QApplication::setStyle(u"Fusion"_s);
    }
    QGuiApplication::setPalette(Palette::widgetPalette(m_ui->appearance()));
    if (m_window)
        m_window->setPaper(Palette::paper(m_ui->appearance()));
}

int AppDelegate::openTaskCount() const {
    return wendle::openTaskCount(*m_store);
}

bool AppDelegate::reduceMotion() const {
    return m_desktop.portal->reduceMotion();
}

void AppDelegate::saveFrame() {
    if (!m_window)
        return;
    const QByteArray frame = m_window->saveGeometry();
    if (frame == m_savedFrame)
        return;
    m_savedFrame = frame;
    prefs().setValue(preferences::windowFrame, frame);
    prefs().sync();
}

void AppDelegate::quit() {
    prepareToQuit();
    QCoreApplication::quit();
}

// Every way out passes here once: the quit command, the tray, a signal, the session ending.
void AppDelegate::prepareToQuit() {
    if (m_preparedToQuit)
        return;
    m_preparedToQuit = true;
    saveFrame();
    // The last changes may still be on their way to the disk, and a failed write is tried once
    // more; a disk that hangs holds the way out for a few seconds at most.
    if (m_store->retryFailedSave())
        return;
    // The window is going: the last place left to say it is the terminal.
    if (!m_store->flush(std::chrono::milliseconds(0)))
        qWarning("Wendle: the latest changes were still being written to %s",
                 qUtf8Printable(m_store->fileURL()));
    else
        qWarning("Wendle: the latest changes could not be saved to %s: %s",
                 qUtf8Printable(m_store->fileURL()),
                 qUtf8Printable(systemErrorText(m_store->lastSaveError())));
}

} // namespace wendle
