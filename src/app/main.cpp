#include "app/app_delegate.h"
#include "app/app_icon.h"
#include "app/command_line.h"
#include "app/desktop_services.h"
#include "app/login_item.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "app/quick_add_key.h"
#include "app/quick_add_key_text.h"
#include "app/start_failure.h"
#include "app/window_controls.h"
#include "language/i18n.h"
#include "platform/clock.h"
#include "platform/disk_io.h"
#include "platform/display_check.h"
#include "platform/scheduler.h"
#include "platform/single_instance.h"
#include "state/preferences.h"
#include "store/data_folder.h"
#include "views/shortcuts/shortcuts_panel.h"
#include "views/today/content_view.h"
#include "views/today/header_view.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <malloc.h>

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

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

void useInterfaceLanguage(const QSettings& prefs) {
    I18n::setLang(I18n::resolve(
        preferences::readString(prefs, preferences::language, preferences::byDefault::language)));
}

// --help, --version and a wrong command line are answered here, with no display and without
// reaching a running Wendle.
int answer(const CommandLine& command) {
    switch (command.action) {
    case CommandLine::Action::help:
        print(stdout, usageText());
        return 0;
    case CommandLine::Action::version:
        print(stdout, versionText());
        return 0;
    case CommandLine::Action::misuse:
    case CommandLine::Action::run:
        break;
    }
    print(stderr, misuseText(command));
    return 2;
}

// Qt aborts the process, with advice about reinstalling, when its platform opens no display.
// Says so in one line instead.
bool reportDisplay(const DisplayCheck& check) {
    switch (check.outcome) {
    case DisplayCheck::Outcome::usable:
        return true;
    case DisplayCheck::Outcome::noneSet:
        print(stderr, u"wendle: "_s +
                          I18n::t(u"no display found. Wendle needs a graphical session."_s) +
                          u'\n');
        return false;
    case DisplayCheck::Outcome::unreachable:
        print(stderr,
              u"wendle: "_s + I18n::t(u"cannot open the display %1"_s).arg(check.display) + u'\n');
        return false;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // Buffers the size of the day file (reading it, each write's encoding) are mapped and
    // unmapped whole. Otherwise glibc raises this threshold after the first such buffer is
    // freed, and the next ones stay in the heap after use: megabytes per year of archive.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const CommandLine command = parseCommandLine(argc, argv);
    QSettings prefs(u"Wendle"_s, u"Wendle"_s);
    if (command.action != CommandLine::Action::run) {
        useInterfaceLanguage(prefs);
        return answer(command);
    }
    {
        const QSettings former(u"harrowmede"_s, u"plume"_s);
        preferences::copyFormerSuite(prefs, former);
    }
    useInterfaceLanguage(prefs);

    // A second Store on the same day file would lose changes: hand over and leave. That needs
    // no display, so a launch from a terminal without one still reaches the running Wendle.
    // Without the lock there is no telling whether another one runs, so the launch says why and
    // stops rather than risk it; every later launch would run unguarded too.
    SingleInstance instance(SingleInstance::defaultFolder());
    SingleInstance::Claim claim = instance.becomePrimary();
    if (claim == SingleInstance::Claim::heldElsewhere) {
        if (instance.activatePrimary(SingleInstance::launchToken(), command.newTask))
            return 0;
        claim = instance.becomePrimary(); // the running one may have quit meanwhile
    }
    if (claim != SingleInstance::Claim::primary) {
        std::fprintf(stderr, "%s\n", qPrintable(startFailureText(instance.failure())));
        return 1;
    }

    preferX11OnWayland();
    DisplayCheck display =
        checkDisplay(DisplayEnvironment::current(command.platform, command.display));
    if (!reportDisplay(display))
        return 1;
    QApplication app(argc, argv);
    display.x11.reset();
    QApplication::setOrganizationName(u"Wendle"_s);
    QApplication::setApplicationName(u"Wendle"_s);
    QApplication::setApplicationVersion(QStringLiteral(WENDLE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(WENDLE_DESKTOP_ID));

    // The one place where the real services are made; each part is handed what it uses.
    SystemClock clock;
    QtScheduler scheduler;
    AppServices services;
    services.prefs = &prefs;
    services.dataRoot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    services.clock = &clock;
    services.scheduler = &scheduler;
    services.disk = std::make_shared<DiskIo>();
    services.writeInBackground = true;
    services.archiveInBackground = true;
    takeUpFormerDataFolder(*services.disk, services.dataRoot);
    DesktopServices desktop =
        realDesktopServices(dataFolderIn(services.dataRoot), clock, scheduler, services.disk);
    services.desktop = &desktop;
    AppDelegate delegate(services);
    delegate.setContentFactory([&prefs, &scheduler](AppDelegate& d) -> QWidget* {
        ViewContext context{&d.store(), &d.ui(), &d.sel(),
                            &scheduler, &prefs,  [&d] { return d.reduceMotion(); }};
        context.notices = &d.notices();
        auto* view = new ContentView(context);
        QObject::connect(&d, &AppDelegate::focusAddRequested, view, &ContentView::focusAdd);
        view->header()->setControls(d.window()->controls());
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
    AppMenus menus(delegate.menuServices(),
                   std::make_unique<LoginItem>(QStringLiteral(WENDLE_DESKTOP_ID),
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
