#include "app/menus.h"

#include "app/about_dialog.h"
#include "app/app_delegate.h"
#include "app/login_item.h"
#include "app/main_window.h"
#include "app/quick_add_key_dialog.h"
#include "app/undo_commands.h"
#include "app/updater.h"
#include "app/utility_window.h"
#include "app/window_controls.h"
#include "app/write_failure_text.h"
#include "language/i18n.h"
#include "state/notice_board.h"
#include "state/preferences.h"
#include "state/uistate.h"
#include "store/store.h"
#include "views/common/view_colours.h"
#include "views/today/pasted_tasks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QSettings>
#include <QToolButton>
#include <QUrl>

#include <array>

#ifndef WENDLE_SUPPORT_EMAIL
#define WENDLE_SUPPORT_EMAIL ""
#endif

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

inline constexpr QLatin1StringView supportEmailKey{"supportEmail"};

struct Choice {
    const char* title;
    const char* value;
};

constexpr std::array<Choice, 3> appearances{
    {{"System", "system"}, {"Light", "light"}, {"Dark", "dark"}}};
constexpr std::array<Choice, 2> papers{{{"Warm", "warm"}, {"White", "plain"}}};
constexpr std::array<Choice, 3> fonts{
    {{"System", "system"}, {"Serif", "serif"}, {"Rounded", "rounded"}}};
constexpr std::array<Choice, 3> textSizes{
    {{"Small", "small"}, {"Medium", "medium"}, {"Large", "large"}}};
constexpr std::array<Choice, 3> margins{
    {{"Standard", "standard"}, {"Narrow", "narrow"}, {"Flush", "flush"}}};

// The language names stay in their own language; only "System" is translated.
constexpr std::array<Choice, 12> languageNames{{{"English", "en"},
                                                {"Español", "es"},
                                                {"Deutsch", "de"},
                                                {"Français", "fr"},
                                                {"Italiano", "it"},
                                                {"Nederlands", "nl"},
                                                {"Português", "pt"},
                                                {"Bahasa Indonesia", "id"},
                                                {"日本語", "ja"},
                                                {"한국어", "ko"},
                                                {"简体中文", "zh-Hans"},
                                                {"繁體中文", "zh-Hant"}}};

QString localised(const char* english) {
    return I18n::t(QString::fromUtf8(english));
}

QAction* item(QMenu* menu, const QString& title, std::function<void()> command,
              const QKeySequence& key = {}) {
    QAction* action = menu->addAction(title);
    QObject::connect(action, &QAction::triggered, menu,
                     [command = std::move(command)] { command(); });
    if (!key.isEmpty()) {
        // Shown in the menu; the window's own shortcut does the work.
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    return action;
}

template <std::size_t N>
void choices(QMenu* menu, const std::array<Choice, N>& list,
             void (AppMenus::*command)(const QString&), AppMenus* menus) {
    for (const Choice& c : list) {
        QAction* a =
            item(menu, localised(c.title),
                 [menus, command, v = QString::fromUtf8(c.value)] { (menus->*command)(v); });
        a->setCheckable(true);
    }
}

QMenu* submenu(QMenu* parent, const char* title) {
    QMenu* sub = parent->addMenu(localised(title));
    return sub;
}

// The item of menu with the given title, or none.
QAction* findItem(const QMenu* menu, const QString& title) {
    if (!menu)
        return nullptr;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator() && a->text() == title)
            return a;
    }
    return nullptr;
}

QMenu* findSubmenu(const QMenu* menu, const QString& title) {
    const QAction* a = findItem(menu, title);
    return a ? a->menu() : nullptr;
}

template <std::size_t N>
void check(const QMenu* menu, const std::array<Choice, N>& list, const QString& current) {
    for (const Choice& c : list) {
        if (QAction* a = findItem(menu, localised(c.title)))
            a->setChecked(current == QString::fromUtf8(c.value));
    }
}

// The three-line menu glyph, drawn to match the round window controls.
class MenuButton : public QToolButton {
public:
    explicit MenuButton(QWidget* parent)
        : QToolButton(parent) {
        setObjectName(u"menuButton"_s);
        setCursor(Qt::ArrowCursor);
        setFocusPolicy(Qt::TabFocus);
        setAutoRaise(true);
    }
    QSize sizeHint() const override { return {16, WindowControlButton::diameter}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor ink = toneColour(Tone::secondary);
        if (!underMouse() && !isDown())
            ink.setAlphaF(ink.alphaF() * 0.7);
        p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
        const qreal left = 3, right = width() - 3.0, mid = height() / 2.0;
        for (const qreal y : {mid - 3.5, mid, mid + 3.5})
            p.drawLine(QPointF(left, y), QPointF(right, y));
    }
};

// Qt exports a native menu bar only to the session bus's global menu registrar. Asking first
// spares the common desktop without one a QMenuBar, whose construction loads every image format
// plugin for its extension icon.
bool globalMenuMayExist() {
    if (QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar))
        return false;
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(u"com.canonical.AppMenu.Registrar"_s).value();
}

} // namespace

AppMenus::AppMenus(AppDelegate& delegate, std::unique_ptr<LoginItem> loginItem, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate)
    , m_loginItem(std::move(loginItem))
    , m_updater(std::make_unique<Updater>(delegate.prefs())) {
    MainWindow* window = m_delegate.window();
    if (globalMenuMayExist()) {
        m_menuBar = new QMenuBar(window);
        if (!m_menuBar->isNativeMenuBar()) {
            delete m_menuBar;
            m_menuBar = nullptr;
        }
    }
    if (!m_menuBar) {
        m_button = new MenuButton(window);
        connect(m_button, &QToolButton::clicked, this, &AppMenus::openMenu);
        window->controls()->addControl(m_button);
    }
    addWindowShortcuts();
    installMenus();
    connect(&m_delegate.notices(), &NoticeBoard::actionInvoked, this, [this](Notice::Topic topic) {
        if (topic == Notice::Topic::quickAddKey)
            chooseQuickAddKey();
    });
    m_updater->checkAutomatically(QDateTime::currentDateTimeUtc(), window);
}

AppMenus::~AppMenus() {
    delete m_menu;
    delete m_shortcutsPanel;
    delete m_about;
    delete m_quickAddKeyDialog;
}

QMenu* AppMenus::buildMenu() {
    auto* root = new QMenu(m_delegate.window());
    root->setObjectName(u"menus"_s);

    QMenu* app = root->addMenu(u"Wendle"_s);
    item(app, localised("About Wendle"), [this] { showAbout(); });
    QAction* updates = item(app, localised("Check for Updates…"), [this] { checkForUpdates(); });
    if (m_updater->feedUrl().isEmpty())
        updates->setToolTip(localised("Updates come from the system's package manager."));
    app->setToolTipsVisible(true);
    app->addSeparator();
    item(app, localised("Start at Login"), [this] { toggleLoginItem(); })->setCheckable(true);
    item(app, localised("Quick-Add Key…"), [this] { chooseQuickAddKey(); });
    app->addSeparator();
    item(
        app, localised("Quit Wendle"), [this] { m_delegate.quit(); },
        QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(app, &QMenu::aboutToShow, this, &AppMenus::menuWillOpen);

    QMenu* file = submenu(root, "File");
    item(
        file, localised("New Task"), [this] { newTask(); }, QKeySequence(Qt::CTRL | Qt::Key_N));
    file->addSeparator();
    item(
        file, localised("Copy Day as Text"), [this] { copyDay(); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    item(
        file, localised("Paste Clipboard as Tasks"), [this] { pasteTasks(); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));

    QMenu* edit = submenu(root, "Edit");
    item(
        edit, localised("Undo"), [this] { undoCommand(m_delegate.store()); }, QKeySequence::Undo);
    item(
        edit, localised("Redo"), [this] { redoCommand(m_delegate.store()); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    edit->addSeparator();
    item(
        edit, localised("Cut"), [this] { editFocused("cut"); }, QKeySequence::Cut);
    item(
        edit, localised("Copy"), [this] { editFocused("copy"); }, QKeySequence::Copy);
    item(
        edit, localised("Paste"), [this] { editFocused("paste"); }, QKeySequence::Paste);
    item(
        edit, localised("Select All"), [this] { editFocused("selectAll"); },
        QKeySequence::SelectAll);

    QMenu* view = submenu(root, "View");
    choices(view, appearances, &AppMenus::setAppearance, this);
    view->addSeparator();
    choices(submenu(view, "Paper"), papers, &AppMenus::setPaperTone, this);
    QMenu* font = submenu(view, "Font");
    choices(font, fonts, &AppMenus::setFontDesign, this);
    // Without a rounded face the choice would change nothing: say what it needs instead.
    if (UIState::roundedFamily().isEmpty()) {
        QAction* rounded = findItem(font, localised("Rounded"));
        rounded->setEnabled(false);
        rounded->setToolTip(localised("Install a rounded font, such as %1, to use this design.")
                                .arg(UIState::packagedRoundedFamily));
        font->setToolTipsVisible(true);
    }
    choices(submenu(view, "Text Size"), textSizes, &AppMenus::setTextSize, this);
    choices(submenu(view, "Margin"), margins, &AppMenus::setMargin, this);
    view->addSeparator();
    QMenu* language = submenu(view, "Language");
    item(language, localised("System"), [this] { setLanguage(u"system"_s); })->setCheckable(true);
    for (const Choice& c : languageNames) {
        item(language, QString::fromUtf8(c.title), [this, v = QString::fromUtf8(c.value)] {
            setLanguage(v);
        })->setCheckable(true);
    }
    view->addSeparator();
    item(view, localised("Reset to Defaults"), [this] { resetDefaults(); });
    connect(view, &QMenu::aboutToShow, this, &AppMenus::menuWillOpen);

    QMenu* window = submenu(root, "Window");
    item(
        window, localised("Minimise"), [this] { m_delegate.window()->showMinimized(); },
        QKeySequence(Qt::CTRL | Qt::Key_M));
    window->addSeparator();
    item(
        window, localised("Compact"), [this] { setWindowSize(compactSize); },
        QKeySequence(Qt::CTRL | Qt::Key_1));
    item(
        window, localised("Regular"), [this] { setWindowSize(regularSize); },
        QKeySequence(Qt::CTRL | Qt::Key_2));
    item(
        window, localised("Large"), [this] { setWindowSize(largeSize); },
        QKeySequence(Qt::CTRL | Qt::Key_3));

    QMenu* help = submenu(root, "Help");
    item(
        help, localised("Shortcuts"), [this] { showShortcuts(); },
        QKeySequence(Qt::CTRL | Qt::Key_Slash));
    // A build without an address to write to has no such command.
    item(help, localised("Send Feedback"), [this] {
        sendFeedback();
    })->setVisible(!supportEmail().isEmpty());
    root->installEventFilter(this);
    for (QMenu* menu : root->findChildren<QMenu*>())
        menu->installEventFilter(this);
    return root;
}

void AppMenus::installMenus() {
    QMenu* previous = m_menu;
    m_menu = buildMenu();
    if (m_menuBar) {
        m_menuBar->clear();
        for (QAction* top : m_menu->actions())
            m_menuBar->addAction(top);
    }
    if (m_button) {
        m_button->setToolTip(localised("Menu"));
        m_button->setAccessibleName(localised("Menu"));
    }
    updateAppearanceMenu();
    updateStyleMenus();
    updateLanguageMenu();
    updateLoginMenu();
    // A language change words the notice anew; one the user closed stays closed.
    if (m_loginFailure && m_delegate.notices().find(Notice::Topic::startAtLogin))
        showLoginFailure();
    // The old menus may be delivering the very command that replaced them.
    if (previous)
        previous->deleteLater();
}

QMenu* AppMenus::topMenu(const QString& title) const {
    if (!m_menu)
        return nullptr;
    for (QAction* top : m_menu->actions()) {
        if (top->menu() && top->menu()->title() == title)
            return top->menu();
    }
    return nullptr;
}

void AppMenus::openMenu() {
    if (!m_menu)
        return;
    if (m_menuBar) {
        if (!m_menu->actions().isEmpty())
            m_menuBar->setActiveAction(m_menu->actions().constFirst());
        return;
    }
    m_menu->popup(m_button->mapToGlobal(QPoint(0, m_button->height() + 4)));
}

void AppMenus::addWindowShortcuts() {
    MainWindow* window = m_delegate.window();
    const auto shortcut = [this, window](const QKeySequence& key, std::function<void()> command) {
        auto* action = new QAction(window);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, command);
        window->addAction(action);
        m_keyEquivalents.append({key, std::move(command)});
    };
    shortcut(QKeySequence(Qt::Key_F10), [this] { openMenu(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { newTask(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { copyDay(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), [this] { pasteTasks(); });
    shortcut(QKeySequence::Undo, [this] { undoCommand(m_delegate.store()); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
             [this] { redoCommand(m_delegate.store()); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_M), [window] { window->showMinimized(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_1), [this] { setWindowSize(compactSize); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_2), [this] { setWindowSize(regularSize); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_3), [this] { setWindowSize(largeSize); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Slash), [this] { showShortcuts(); });
    // Ctrl+Q is the delegate's own quit action; with the menus open it is matched here too.
    m_keyEquivalents.append({QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { m_delegate.quit(); }});
}

bool AppMenus::eventFilter(QObject* watched, QEvent* event) {
    // An open menu has the keyboard, so the key equivalents are matched here while it is.
    if (event->type() != QEvent::KeyPress || !qobject_cast<QMenu*>(watched))
        return QObject::eventFilter(watched, event);
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const KeyEquivalent& equivalent : std::as_const(m_keyEquivalents)) {
        if (equivalent.key != pressed)
            continue;
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        // F10 closes the menus it opened.
        if (pressed != QKeySequence(Qt::Key_F10))
            equivalent.command();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void AppMenus::updateAppearanceMenu() {
    const QString mode = preferences::readString(m_delegate.prefs(), preferences::appearance,
                                                 preferences::byDefault::appearance);
    check(topMenu(localised("View")), appearances, mode);
}

void AppMenus::updateStyleMenus() {
    const QMenu* view = topMenu(localised("View"));
    const UIState& ui = m_delegate.ui();
    check(findSubmenu(view, localised("Paper")), papers, ui.paperTone());
    check(findSubmenu(view, localised("Margin")), margins, ui.margin());
    check(findSubmenu(view, localised("Font")), fonts, ui.fontDesign());
    check(findSubmenu(view, localised("Text Size")), textSizes, ui.textSize());
}

void AppMenus::updateLanguageMenu() {
    const QMenu* language = findSubmenu(topMenu(localised("View")), localised("Language"));
    const QString current = m_delegate.ui().language();
    if (QAction* system = findItem(language, localised("System")))
        system->setChecked(current == u"system");
    check(language, languageNames, current);
}

void AppMenus::updateLoginMenu() {
    if (!m_menu || m_menu->actions().isEmpty())
        return;
    const QMenu* app = m_menu->actions().constFirst()->menu();
    if (QAction* login = findItem(app, localised("Start at Login")))
        login->setChecked(m_loginItem->isEnabled());
}

void AppMenus::menuWillOpen() {
    updateAppearanceMenu();
    updateStyleMenus();
    updateLanguageMenu();
    updateLoginMenu();
}

void AppMenus::setAppearance(const QString& mode) {
    m_delegate.prefs().setValue(preferences::appearance, mode);
    m_delegate.applyAppearance();
    updateAppearanceMenu();
}

void AppMenus::setPaperTone(const QString& tone) {
    m_delegate.ui().setPaperTone(tone);
    updateStyleMenus();
}

void AppMenus::setFontDesign(const QString& design) {
    m_delegate.ui().setFontDesign(design);
    updateStyleMenus();
}

void AppMenus::setTextSize(const QString& size) {
    m_delegate.ui().setTextSize(size);
    updateStyleMenus();
}

void AppMenus::setMargin(const QString& margin) {
    m_delegate.ui().setMargin(margin);
    updateStyleMenus();
}

void AppMenus::setLanguage(const QString& language) {
    m_delegate.ui().setLanguage(language);
    installMenus();
    Q_EMIT menusRebuilt();
}

void AppMenus::resetDefaults() {
    UIState& ui = m_delegate.ui();
    ui.setFontDesign(preferences::byDefault::fontDesign);
    ui.setTextSize(preferences::byDefault::textSize);
    ui.setPaperTone(preferences::byDefault::paperTone);
    ui.setMargin(preferences::byDefault::margin);
    m_delegate.prefs().setValue(preferences::appearance, preferences::byDefault::appearance);
    m_delegate.applyAppearance();
    m_delegate.applyWindowSize(regularSize);
    ui.setLanguage(preferences::byDefault::language);
    installMenus();
    Q_EMIT menusRebuilt();
}

void AppMenus::setWindowSize(const QSize& size) {
    m_delegate.applyWindowSize(size);
}

void AppMenus::toggleLoginItem() {
    const bool enabling = !m_loginItem->isEnabled();
    int error = 0;
    if (m_loginItem->setEnabled(enabling, &error)) {
        m_loginFailure.reset();
    } else {
        QApplication::beep();
        m_loginFailure = {enabling, error};
    }
    showLoginFailure();
    updateLoginMenu();
}

// Also after a language change, in the new language, while the notice is still shown.
void AppMenus::showLoginFailure() {
    NoticeBoard& board = m_delegate.notices();
    if (!m_loginFailure) {
        board.withdraw(Notice::Topic::startAtLogin);
        return;
    }
    const auto [enabling, error] = *m_loginFailure;
    Notice notice;
    notice.topic = Notice::Topic::startAtLogin;
    notice.text = loginItemFailureText(enabling, error);
    const QString reason = systemErrorText(error);
    notice.detail = m_loginItem->path() + (reason.isEmpty() ? QString() : u": "_s + reason);
    board.post(notice);
}

QWidget* AppMenus::quickAddKeyDialog() const {
    return m_quickAddKeyDialog;
}

void AppMenus::chooseQuickAddKey() {
    QuickAddKey* key = m_delegate.quickAddKey();
    if (!key)
        return;
    if (!m_quickAddKeyDialog)
        m_quickAddKeyDialog = new QuickAddKeyDialog(*key, m_delegate.window());
    m_quickAddKeyDialog->showStoredKey();
    m_quickAddKeyDialog->show();
    m_quickAddKeyDialog->raise();
    m_quickAddKeyDialog->activateWindow();
}

void AppMenus::showAbout() {
    if (!m_about)
        m_about = new AboutDialog(m_delegate.window());
    UtilityWindow::of(m_about, m_delegate.window())->present();
}

QString AppMenus::supportEmail() const {
    const QString preferred =
        preferences::readString(m_delegate.prefs(), supportEmailKey, QString());
    return preferred.isEmpty() ? QStringLiteral(WENDLE_SUPPORT_EMAIL) : preferred;
}

void AppMenus::sendFeedback() {
    const QString address = supportEmail();
    if (address.isEmpty())
        return;
    const QUrl link(u"mailto:"_s + address + u"?subject=Wendle%20feedback"_s, QUrl::StrictMode);
    if (link.isValid())
        QDesktopServices::openUrl(link);
}

void AppMenus::newTask() {
    m_delegate.focusQuickAdd();
}

void AppMenus::copyDay() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_delegate.store().dayAsText());
}

void AppMenus::pasteTasks() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    pastedTasks::add(m_delegate.store(), data->text(), m_delegate.window());
}

void AppMenus::showShortcuts() {
    // The key that opens the panel closes it again. The main window's shortcuts reach its
    // utility windows, so the panel needs no shortcut of its own for it.
    if (m_shortcutsPanel && m_shortcutsPanel->isActiveWindow()) {
        m_shortcutsPanel->close();
        return;
    }
    if (!m_shortcutsPanel) {
        m_shortcutsPanel = m_shortcutsPanelFactory ? m_shortcutsPanelFactory() : nullptr;
        if (!m_shortcutsPanel) {
            auto* panel = new QWidget(m_delegate.window(),
                                      Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
            panel->setObjectName(u"shortcutsPanel"_s);
            panel->setAttribute(Qt::WA_DeleteOnClose, false);
            QPalette background = panel->palette();
            background.setColor(QPalette::Window, toneColour(Tone::paper));
            panel->setPalette(background);
            panel->setAutoFillBackground(true);
            m_shortcutsPanel = panel;
        }
    }
    m_shortcutsPanel->setWindowTitle(localised("Shortcuts"));
    UtilityWindow::of(m_shortcutsPanel, m_delegate.window())->present();
}

void AppMenus::checkForUpdates() {
    m_updater->checkInteractively(m_delegate.window());
}

void AppMenus::editFocused(const char* slot) {
    QWidget* focused = m_delegate.window()->focusWidget();
    if (focused && isTextField(focused))
        QMetaObject::invokeMethod(focused, slot);
}

} // namespace wendle
