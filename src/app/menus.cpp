#include "app/menus.h"

#include "app/about_dialog.h"
#include "app/access_keys.h"
#include "app/commands.h"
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
#include <QActionGroup>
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

const QList<CommandChoice> appearances{{"System", "system"}, {"Light", "light"}, {"Dark", "dark"}};
const QList<CommandChoice> papers{{"Warm", "warm"}, {"White", "plain"}};
const QList<CommandChoice> fonts{{"System", "system"}, {"Serif", "serif"}, {"Rounded", "rounded"}};
const QList<CommandChoice> textSizes{{"Small", "small"}, {"Medium", "medium"}, {"Large", "large"}};
const QList<CommandChoice> margins{
    {"Standard", "standard"}, {"Narrow", "narrow"}, {"Flush", "flush"}};

// The language names stay in their own language; only "System" is translated.
const QList<CommandChoice> languageNames{
    {"English", "en"},  {"Español", "es"},    {"Deutsch", "de"},       {"Français", "fr"},
    {"Italiano", "it"}, {"Nederlands", "nl"}, {"Português", "pt"},     {"Bahasa Indonesia", "id"},
    {"日本語", "ja"},   {"한국어", "ko"},     {"简体中文", "zh-Hans"}, {"繁體中文", "zh-Hant"}};

QString localised(const char* english) {
    return I18n::t(QString::fromUtf8(english));
}

QMenu* submenu(QMenu* parent, const char* title) {
    return parent->addMenu(localised(title));
}

void addChoices(QMenu* menu, const QActionGroup* group) {
    menu->addActions(group->actions());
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
        QColor ink = toneColour(this, Tone::secondary);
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

AppMenus::AppMenus(MenuServices services, std::unique_ptr<LoginItem> loginItem, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_commands(*m_services.commands)
    , m_window(*m_services.window)
    , m_loginItem(std::move(loginItem))
    , m_updater(std::make_unique<Updater>(*m_services.prefs)) {
    if (globalMenuMayExist()) {
        auto bar = std::make_unique<QMenuBar>(&m_window);
        if (bar->isNativeMenuBar())
            m_menuBar = bar.release(); // the window's from here on
    }
    addCommands();
    if (!m_menuBar) {
        m_button = new MenuButton(&m_window);
        m_button->setDefaultAction(m_commands.action(u"menu"_s));
        m_window.controls()->addControl(m_button);
    }
    m_window.addActions(m_commands.withKeys());
    installMenus();
    connect(m_services.notices, &NoticeBoard::actionInvoked, this, [this](Notice::Topic topic) {
        if (topic == Notice::Topic::quickAddKey)
            chooseQuickAddKey();
    });
    m_updater->checkAutomatically(QDateTime::currentDateTimeUtc(), &m_window);
}

AppMenus::~AppMenus() = default;

void AppMenus::addCommands() {
    Commands& c = m_commands;
    c.add(u"menu"_s, "Menu", this, [this] { openMenu(); }, {QKeySequence(Qt::Key_F10)});
    c.add(u"about"_s, "About Wendle", this, [this] { showAbout(); });
    c.add(u"checkForUpdates"_s, "Check for Updates…", this, [this] { checkForUpdates(); });
    c.add(u"startAtLogin"_s, "Start at Login", this, [this] {
         toggleLoginItem();
     })->setCheckable(true);
    c.add(u"chooseQuickAddKey"_s, "Quick-Add Key…", this, [this] { chooseQuickAddKey(); });

    c.add(u"newTask"_s, "New Task", this, [this] { newTask(); },
          {QKeySequence(Qt::CTRL | Qt::Key_N)});
    c.add(u"copyDay"_s, "Copy Day as Text", this, [this] { copyDay(); },
          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)});
    c.add(u"pasteTasks"_s, "Paste Clipboard as Tasks", this, [this] { pasteTasks(); },
          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)});

    // Shown in the menu; the focused field takes these keys itself.
    const auto fieldEdit = [this, &c](const QString& name, const char* title, FieldEdit edit,
                                      QKeySequence::StandardKey key) {
        c.add(
            name, title, this, [this, edit] { editFocusedField(m_window, edit); },
            {QKeySequence(key)}, Qt::WidgetShortcut);
    };
    fieldEdit(u"cut"_s, "Cut", FieldEdit::cut, QKeySequence::Cut);
    fieldEdit(u"copy"_s, "Copy", FieldEdit::copy, QKeySequence::Copy);
    fieldEdit(u"paste"_s, "Paste", FieldEdit::paste, QKeySequence::Paste);
    fieldEdit(u"selectAll"_s, "Select All", FieldEdit::selectAll, QKeySequence::SelectAll);

    c.addChoices(u"appearance"_s, appearances, this,
                 [this](const QString& v) { setAppearance(v); });
    c.addChoices(u"paperTone"_s, papers, this, [this](const QString& v) { setPaperTone(v); });
    c.addChoices(u"fontDesign"_s, fonts, this, [this](const QString& v) { setFontDesign(v); });
    c.addChoices(u"textSize"_s, textSizes, this, [this](const QString& v) { setTextSize(v); });
    c.addChoices(u"margin"_s, margins, this, [this](const QString& v) { setMargin(v); });
    const auto language = [this](const QString& v) { setLanguage(v); };
    c.addChoices(u"language"_s, {{"System", "system"}}, this, language);
    c.addChoices(u"language"_s, languageNames, this, language, Commands::Titles::asTheyStand);
    c.add(u"resetDefaults"_s, "Reset to Defaults", this, [this] { resetDefaults(); });

    c.add(u"minimise"_s, "Minimise", this, [this] { m_window.showMinimized(); },
          {QKeySequence(Qt::CTRL | Qt::Key_M)});
    c.add(u"compact"_s, "Compact", this, [this] { setWindowSize(compactSize); },
          {QKeySequence(Qt::CTRL | Qt::Key_1)});
    c.add(u"regular"_s, "Regular", this, [this] { setWindowSize(regularSize); },
          {QKeySequence(Qt::CTRL | Qt::Key_2)});
    c.add(u"large"_s, "Large", this, [this] { setWindowSize(largeSize); },
          {QKeySequence(Qt::CTRL | Qt::Key_3)});

    c.add(u"shortcuts"_s, "Shortcuts", this, [this] { showShortcuts(); },
          {QKeySequence(Qt::CTRL | Qt::Key_Slash)});
    c.add(u"sendFeedback"_s, "Send Feedback", this, [this] { sendFeedback(); });
}

QMenu* AppMenus::buildMenu() {
    const Commands& c = m_commands;
    const auto item = [&c](QMenu* menu, const QString& name) {
        QAction* action = c.action(name);
        menu->addAction(action);
        return action;
    };
    auto* root = new QMenu(&m_window);
    root->setObjectName(u"menus"_s);

    QMenu* app = root->addMenu(u"Wendle"_s);
    item(app, u"about"_s);
    QAction* updates = item(app, u"checkForUpdates"_s);
    updates->setToolTip(m_updater->feedUrl().isEmpty()
                            ? localised("Updates come from the system's package manager.")
                            : QString());
    app->setToolTipsVisible(true);
    app->addSeparator();
    item(app, u"startAtLogin"_s);
    item(app, u"chooseQuickAddKey"_s);
    app->addSeparator();
    item(app, u"quit"_s);
    connect(app, &QMenu::aboutToShow, this, &AppMenus::menuWillOpen);

    QMenu* file = submenu(root, "File");
    item(file, u"newTask"_s);
    file->addSeparator();
    item(file, u"copyDay"_s);
    item(file, u"pasteTasks"_s);

    QMenu* edit = submenu(root, "Edit");
    item(edit, u"undo"_s);
    item(edit, u"redo"_s);
    edit->addSeparator();
    for (const QString& name : {u"cut"_s, u"copy"_s, u"paste"_s, u"selectAll"_s})
        item(edit, name);

    QMenu* view = submenu(root, "View");
    addChoices(view, c.choices(u"appearance"_s));
    view->addSeparator();
    addChoices(submenu(view, "Paper"), c.choices(u"paperTone"_s));
    QMenu* font = submenu(view, "Font");
    addChoices(font, c.choices(u"fontDesign"_s));
    // Without a rounded face the choice would change nothing: say what it needs instead.
    if (UIState::roundedFamily().isEmpty()) {
        QAction* rounded = c.action(u"fontDesign:rounded"_s);
        rounded->setEnabled(false);
        rounded->setToolTip(localised("Install a rounded font, such as %1, to use this design.")
                                .arg(UIState::packagedRoundedFamily));
        font->setToolTipsVisible(true);
    }
    addChoices(submenu(view, "Text Size"), c.choices(u"textSize"_s));
    addChoices(submenu(view, "Margin"), c.choices(u"margin"_s));
    view->addSeparator();
    addChoices(submenu(view, "Language"), c.choices(u"language"_s));
    view->addSeparator();
    item(view, u"resetDefaults"_s);
    connect(view, &QMenu::aboutToShow, this, &AppMenus::menuWillOpen);

    QMenu* window = submenu(root, "Window");
    item(window, u"minimise"_s);
    window->addSeparator();
    for (const QString& name : {u"compact"_s, u"regular"_s, u"large"_s})
        item(window, name);

    QMenu* help = submenu(root, "Help");
    item(help, u"shortcuts"_s);
    // A build without an address to write to has no such command.
    item(help, u"sendFeedback"_s)->setVisible(!supportEmail().isEmpty());
    root->installEventFilter(this);
    for (QMenu* menu : root->findChildren<QMenu*>())
        menu->installEventFilter(this);
    return root;
}

void AppMenus::installMenus() {
    QMenu* previous = m_menu;
    m_commands.retranslate();
    m_menu = buildMenu();
    accessKeys::assign(m_menu, accessKeys::styleFor(I18n::lang()));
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
    if (m_loginFailure && m_services.notices->find(Notice::Topic::startAtLogin))
        showLoginFailure();
    // The old menus may be delivering the very command that replaced them.
    if (previous)
        previous->deleteLater();
}

QMenu* AppMenus::topMenu(const QString& title) const {
    if (!m_menu)
        return nullptr;
    for (QAction* top : m_menu->actions()) {
        if (top->menu() && accessKeys::plain(top->menu()->title()) == title)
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

bool AppMenus::eventFilter(QObject* watched, QEvent* event) {
    // An open menu has the keyboard, so the window's shortcuts do not fire: the commands' keys
    // are looked up here while it is.
    if (event->type() != QEvent::KeyPress || !qobject_cast<QMenu*>(watched))
        return QObject::eventFilter(watched, event);
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    QAction* command = m_commands.forKey(pressed);
    if (!command)
        return QObject::eventFilter(watched, event);
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // The key that opens the menus closes them.
    if (command != m_commands.action(u"menu"_s))
        command->trigger();
    return true;
}

void AppMenus::updateAppearanceMenu() {
    m_commands.check(u"appearance"_s,
                     preferences::readString(*m_services.prefs, preferences::appearance,
                                             preferences::byDefault::appearance));
}

void AppMenus::updateStyleMenus() {
    const UIState& ui = *m_services.ui;
    m_commands.check(u"paperTone"_s, ui.paperTone());
    m_commands.check(u"margin"_s, ui.margin());
    m_commands.check(u"fontDesign"_s, ui.fontDesign());
    m_commands.check(u"textSize"_s, ui.textSize());
}

void AppMenus::updateLanguageMenu() {
    m_commands.check(u"language"_s, m_services.ui->language());
}

void AppMenus::updateLoginMenu() {
    m_commands.action(u"startAtLogin"_s)->setChecked(m_loginItem->isEnabled());
}

void AppMenus::menuWillOpen() {
    updateAppearanceMenu();
    updateStyleMenus();
    updateLanguageMenu();
    updateLoginMenu();
}

void AppMenus::setAppearance(const QString& mode) {
    m_services.prefs->setValue(preferences::appearance, mode);
    m_services.applyAppearance();
    updateAppearanceMenu();
}

void AppMenus::setPaperTone(const QString& tone) {
    m_services.ui->setPaperTone(tone);
    updateStyleMenus();
}

void AppMenus::setFontDesign(const QString& design) {
    m_services.ui->setFontDesign(design);
    updateStyleMenus();
}

void AppMenus::setTextSize(const QString& size) {
    m_services.ui->setTextSize(size);
    updateStyleMenus();
}

void AppMenus::setMargin(const QString& margin) {
    m_services.ui->setMargin(margin);
    updateStyleMenus();
}

void AppMenus::setLanguage(const QString& language) {
    m_services.ui->setLanguage(language);
    installMenus();
    Q_EMIT menusRebuilt();
}

void AppMenus::resetDefaults() {
    UIState& ui = *m_services.ui;
    ui.setFontDesign(preferences::byDefault::fontDesign);
    ui.setTextSize(preferences::byDefault::textSize);
    ui.setPaperTone(preferences::byDefault::paperTone);
    ui.setMargin(preferences::byDefault::margin);
    m_services.prefs->setValue(preferences::appearance, preferences::byDefault::appearance);
    m_services.applyAppearance();
    m_services.applyWindowSize(regularSize);
    ui.setLanguage(preferences::byDefault::language);
    installMenus();
    Q_EMIT menusRebuilt();
}

void AppMenus::setWindowSize(const QSize& size) {
    m_services.applyWindowSize(size);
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
    NoticeBoard& board = *m_services.notices;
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
    QuickAddKey* key = m_services.quickAddKey;
    if (!key)
        return;
    if (!m_quickAddKeyDialog)
        m_quickAddKeyDialog = new QuickAddKeyDialog(*key, &m_window);
    m_quickAddKeyDialog->showStoredKey();
    m_quickAddKeyDialog->show();
    m_quickAddKeyDialog->raise();
    m_quickAddKeyDialog->activateWindow();
}

void AppMenus::showAbout() {
    if (!m_about)
        m_about = new AboutDialog(&m_window);
    UtilityWindow::of(m_about, &m_window)->present();
}

QString AppMenus::supportEmail() const {
    const QString preferred =
        preferences::readString(*m_services.prefs, supportEmailKey, QString());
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
    m_services.newTask();
}

void AppMenus::copyDay() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_services.store->dayAsText());
}

void AppMenus::pasteTasks() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    pastedTasks::add(*m_services.store, data->text(), &m_window);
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
            auto* panel =
                new QWidget(&m_window, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
            panel->setObjectName(u"shortcutsPanel"_s);
            panel->setAttribute(Qt::WA_DeleteOnClose, false);
            QPalette background = panel->palette();
            background.setColor(QPalette::Window, toneColour(panel, Tone::paper));
            panel->setPalette(background);
            panel->setAutoFillBackground(true);
            m_shortcutsPanel = panel;
        }
    }
    m_shortcutsPanel->setWindowTitle(localised("Shortcuts"));
    UtilityWindow::of(m_shortcutsPanel, &m_window)->present();
}

void AppMenus::checkForUpdates() {
    m_updater->checkInteractively(&m_window);
}

} // namespace wendle
