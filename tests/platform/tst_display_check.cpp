#include "platform/display_check.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

using Outcome = DisplayCheck::Outcome;

// A Unix socket that a compositor would listen on, or one left behind by a compositor that
// is gone.
class SocketFile {
public:
    SocketFile(const QString& path, bool listening) {
        const QByteArray bytes = path.toLocal8Bit();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            listening)
            ::listen(m_fd, 1);
    }
    ~SocketFile() { ::close(m_fd); }
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;

private:
    int m_fd = -1;
};

QString unusedX11Display() {
    int n = 4000;
    while (QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(n)))
        ++n;
    return u":%1"_s.arg(n);
}

} // namespace

class DisplayCheckTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_runtime;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_runtime.isValid());
        // Short names: a socket path has little room.
        m_listening = std::make_unique<SocketFile>(m_runtime.filePath(u"wl-up"_s), true);
        m_stale = std::make_unique<SocketFile>(m_runtime.filePath(u"wl-gone"_s), false);
    }

    void shouldFindTheDisplayQtWillUse_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("x11");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<bool>("waylandSession");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("display");
        const QString noX = unusedX11Display();
        QTest::newRow("nothing set")
            << u""_s << u""_s << u""_s << false << Outcome::noneSet << QString();
        QTest::newRow("offscreen needs none")
            << u"offscreen"_s << u""_s << u""_s << false << Outcome::usable << QString();
        QTest::newRow("a list with offscreen in it")
            << u"xcb;offscreen"_s << u""_s << u""_s << false << Outcome::usable << QString();
        QTest::newRow("X server that is not there")
            << u""_s << noX << u""_s << false << Outcome::unreachable << noX;
        QTest::newRow("xcb asked for, no DISPLAY")
            << u"xcb"_s << u""_s << u"wl-up"_s << true << Outcome::noneSet << QString();
        QTest::newRow("compositor listening")
            << u""_s << u""_s << u"wl-up"_s << true << Outcome::usable << QString();
        QTest::newRow("compositor listening, X server not there")
            << u""_s << noX << u"wl-up"_s << false << Outcome::usable << QString();
        QTest::newRow("compositor gone") << u"wayland"_s << u""_s << u"wl-gone"_s << true
                                         << Outcome::unreachable << u"wl-gone"_s;
        QTest::newRow("wayland with options, compositor gone")
            << u"wayland:nodecorations"_s << u""_s << u"wl-gone"_s << true << Outcome::unreachable
            << u"wl-gone"_s;
        QTest::newRow("wayland session, no socket named, none at wayland-0")
            << u""_s << u""_s << u""_s << true << Outcome::noneSet << QString();
    }

    void shouldFindTheDisplayQtWillUse() {
        QFETCH(QString, platform);
        QFETCH(QString, x11);
        QFETCH(QString, wayland);
        QFETCH(bool, waylandSession);
        DisplayEnvironment env;
        env.platform = platform;
        env.x11Display = x11;
        env.waylandDisplay = wayland;
        env.runtimeDir = m_runtime.path();
        env.waylandSession = waylandSession;
        const DisplayCheck check = checkDisplay(env);
        QTEST(check.outcome, "outcome");
        QTEST(check.display, "display");
    }

    void shouldTakeQtsArgumentsOverTheEnvironment() {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", ":1");
        const DisplayEnvironment env = DisplayEnvironment::current(u"wayland"_s, u":7"_s);
        QCOMPARE(env.platform, u"wayland"_s);
        QCOMPARE(env.x11Display, u":7"_s);
        QCOMPARE(DisplayEnvironment::current({}, {}).platform, u"xcb"_s);
        qunsetenv("QT_QPA_PLATFORM");
        qunsetenv("DISPLAY");
    }

private:
    std::unique_ptr<SocketFile> m_listening;
    std::unique_ptr<SocketFile> m_stale;
};

QTEST_GUILESS_MAIN(DisplayCheckTest)
#include "tst_display_check.moc"
