#include "platform/display_check.h"

#include <QList>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

// The connection when the server answers, else null.
xcb_connection_t* x11Connection(const QString& display) {
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* c = xcb_connect(name.constData(), nullptr);
    if (xcb_connection_has_error(c) == 0)
        return c;
    xcb_disconnect(c);
    return nullptr;
}

// libwayland-client's rule: a name with a slash is a path, else it lives in the runtime folder.
QString waylandSocketPath(const DisplayEnvironment& env) {
    const QString name = env.waylandDisplay.isEmpty() ? u"wayland-0"_s : env.waylandDisplay;
    if (name.startsWith(u'/'))
        return name;
    if (env.runtimeDir.isEmpty())
        return {};
    return env.runtimeDir + u'/' + name;
}

bool waylandAnswers(const QString& path) {
    const QByteArray bytes = path.toLocal8Bit();
    sockaddr_un address{};
    if (bytes.isEmpty() || size_t(bytes.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// The platforms Qt will try, in order, without their ":options".
QStringList candidates(const DisplayEnvironment& env) {
    if (env.platform.isEmpty()) {
        QStringList names{u"xcb"_s};
        if (env.waylandSession || !env.waylandDisplay.isEmpty())
            names.prepend(u"wayland"_s);
        return names;
    }
    QStringList names;
    for (const QString& entry : env.platform.split(u';', Qt::SkipEmptyParts))
        names.append(entry.section(u':', 0, 0));
    return names;
}

} // namespace

void DisplayCheck::Disconnect::operator()(xcb_connection_t* connection) const {
    xcb_disconnect(connection);
}

DisplayEnvironment DisplayEnvironment::current(const QString& platformArgument,
                                               const QString& displayArgument) {
    DisplayEnvironment env;
    env.platform =
        platformArgument.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformArgument;
    env.x11Display = displayArgument.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayArgument;
    env.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    env.runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    env.waylandSession = qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland";
    return env;
}

DisplayCheck checkDisplay(const DisplayEnvironment& env) {
    const QStringList names = candidates(env);
    for (const QString& name : names) {
        if (name != u"xcb" && !name.startsWith(u"wayland"))
            return {}; // Qt knows best what a platform of another kind needs
    }
    QString unanswered;
    for (const QString& name : names) {
        if (name == u"xcb") {
            if (env.x11Display.isEmpty())
                continue;
            if (xcb_connection_t* c = x11Connection(env.x11Display)) {
                DisplayCheck usable;
                usable.x11.reset(c);
                return usable;
            }
            if (unanswered.isEmpty())
                unanswered = env.x11Display;
        } else {
            const QString path = waylandSocketPath(env);
            if (waylandAnswers(path))
                return {};
            if (!env.waylandDisplay.isEmpty() && unanswered.isEmpty())
                unanswered = env.waylandDisplay;
        }
    }
    DisplayCheck failed;
    failed.outcome =
        unanswered.isEmpty() ? DisplayCheck::Outcome::noneSet : DisplayCheck::Outcome::unreachable;
    failed.display = unanswered;
    return failed;
}

} // namespace wendle
