#include "app/app_delegate.h"
#include "app/app_icon.h"
#include "app/login_item.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "app/preferences.h"
#include "app/quick_add_key.h"
#include "app/quick_add_key_text.h"
#include "language/i18n.h"
#include "platform/clock.h"
#include "platform/scheduler.h"
#include "platform/single_instance.h"
#include "views/content_view.h"
#include "views/shortcuts_panel.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

// Stay-on-top, the frame restore and the global key need X11, so a Wayland session runs
// Wendle through XWayland unless the user chose a platform.
void preferX11OnWayland() {
    const bool wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland" ||
                         qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (wayland && qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// The quick-add key as the shortcuts panel shows it: marked while it does not work.
ShortcutsView::QuickAddKeyShown shownQuickAddKey(const QuickAddKey& key) {
    return {quickAddKeyName(key.key(), key.state()),
            key.key().isEmpty() || quickAddKeyWorks(key.state())};
}

} // namespace

int main(int argc, char* argv[]) {
    QSettings prefs(u"Wendle"_s, u"Wendle"_s);
    {
        const QSettings former(u"harrowmede"_s, u"plume"_s);
        preferences::copyFormerSuite(prefs, former);
    }
    I18n::setLang(
        I18n::resolve(preferences::readString(prefs, preferences::language, u"system"_s)));

    // A second Store on the same day file would lose changes: hand over and leave.
    SingleInstance instance(SingleInstance::defaultFolder());
    if (!instance.becomePrimary()) {
        instance.activatePrimary(SingleInstance::launchToken(),
                                 SingleInstance::wantsNewTask(argc, argv));
        return 0;
    }

    preferX11OnWayland();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Wendle"_s);
    QApplication::setApplicationName(u"Wendle"_s);
    QApplication::setApplicationVersion(QStringLiteral(WENDLE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(WENDLE_DESKTOP_ID));

    SystemClock clock;
    QtScheduler scheduler;
    AppServices services;
    services.prefs = &prefs;
    services.dataRoot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    services.clock = &clock;
    services.scheduler = &scheduler;
    AppDelegate delegate(services);
    delegate.setContentFactory([&prefs, &scheduler](AppDelegate& d) -> QWidget* {
        ViewContext context{&d.store(), &d.ui(), &d.sel(),
                            &scheduler, &prefs,  [&d] { return d.reduceMotion(); }};
        context.notices = &d.notices();
        auto* view = new ContentView(context);
        QObject::connect(&d, &AppDelegate::focusAddRequested, view, &ContentView::focusAdd);
        return view;
    });
    // Every later launch asks for quick add, the desktop entry's New Task action included.
    // Listening starts once the window is up; a launch in between retries until it is heard.
    QObject::connect(&instance, &SingleInstance::activationRequested, &delegate,
                     &AppDelegate::activate);
    QObject::connect(&instance, &SingleInstance::newTaskRequested, &delegate,
                     &AppDelegate::activate);
    instance.listen();
    delegate.applicationDidFinishLaunching();
    // Handing the icon to the window decodes every size, which can wait for the first frame.
    // Window lists show at most 128 px; the 256 px size alone would take 0.5 MB on the way.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(appIcon(128)); });
    AppMenus menus(delegate, std::make_unique<LoginItem>(QStringLiteral(WENDLE_DESKTOP_ID),
                                                         QCoreApplication::applicationFilePath()));
    menus.setShortcutsPanelFactory([&delegate]() -> QWidget* {
        QuickAddKey* key = delegate.quickAddKey();
        auto* panel = new ShortcutsPanel(
            delegate.ui(), [key] { return shownQuickAddKey(*key); }, delegate.window());
        QObject::connect(key, &QuickAddKey::changed, panel->view(), &ShortcutsView::rebuild);
        return panel;
    });
    return app.exec();
}
