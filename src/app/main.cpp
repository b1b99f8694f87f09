#include "app/app_delegate.h"
#include "app/app_icon.h"
#include "app/login_item.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "app/preferences.h"
#include "app/start_failure.h"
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

#include <cstdio>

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

// The quick-add key as the delegate registers it, for the shortcuts panel to show.
QKeySequence quickAddKey(const QSettings& prefs) {
    const QKeySequence key = QKeySequence::fromString(
        preferences::readString(prefs, preferences::quickAddKey, {}), QKeySequence::PortableText);
    if (key.isEmpty() || key[0].key() == Qt::Key_unknown)
        return QKeySequence(u"Ctrl+Alt+T"_s, QKeySequence::PortableText);
    return key;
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

    // A second Store on the same day file would lose changes: hand over and leave. Without
    // the lock there is no telling whether another one runs, so the launch says why and stops
    // rather than risk it; every later launch would run unguarded too.
    SingleInstance instance(SingleInstance::defaultFolder());
    SingleInstance::Claim claim = instance.becomePrimary();
    if (claim == SingleInstance::Claim::heldElsewhere) {
        if (instance.activatePrimary(SingleInstance::launchToken(),
                                     SingleInstance::wantsNewTask(argc, argv)))
            return 0;
        claim = instance.becomePrimary(); // the running one may have quit meanwhile
    }
    if (claim != SingleInstance::Claim::primary) {
        std::fprintf(stderr, "%s\n", qPrintable(startFailureText(instance.failure())));
        return 1;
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
        const ViewContext context{&d.store(), &d.ui(), &d.sel(),
                                  &scheduler, &prefs,  [&d] { return d.reduceMotion(); }};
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
    instance.listen(scheduler);
    delegate.applicationDidFinishLaunching();
    // Handing the icon to the window decodes every size, which can wait for the first frame.
    // Window lists show at most 128 px; the 256 px size alone would take 0.5 MB on the way.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(appIcon(128)); });
    AppMenus menus(delegate, std::make_unique<LoginItem>(QStringLiteral(WENDLE_DESKTOP_ID),
                                                         QCoreApplication::applicationFilePath()));
    menus.setShortcutsPanelFactory([&delegate, &prefs]() -> QWidget* {
        return new ShortcutsPanel(
            delegate.ui(), [&prefs] { return quickAddKey(prefs); }, delegate.window());
    });
    return app.exec();
}
