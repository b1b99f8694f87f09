#include "app/command_line.h"
#include "language/i18n.h"
#include "platform/scheduler.h"
#include "platform/single_instance.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

using Action = CommandLine::Action;

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The real program, with the environment changed as asked ("NAME" alone unsets NAME).
Run runWendle(const QStringList& args, const QStringList& env = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : env) {
        const qsizetype equals = entry.indexOf(u'=');
        if (equals < 0)
            environment.remove(entry);
        else
            environment.insert(entry.left(equals), entry.mid(equals + 1));
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(WENDLE_EXECUTABLE), args);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A home of its own for a launch that must not meet this test's instance.
struct Home {
    QTemporaryDir dir;
    QStringList env() const {
        QDir(dir.path()).mkdir(u"runtime"_s);
        QFile::setPermissions(dir.filePath(u"runtime"_s), QFileDevice::ReadOwner |
                                                              QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner);
        return {u"HOME="_s + dir.path(), u"XDG_DATA_HOME="_s + dir.filePath(u"data"_s),
                u"XDG_CONFIG_HOME="_s + dir.filePath(u"config"_s),
                u"XDG_RUNTIME_DIR="_s + dir.filePath(u"runtime"_s)};
    }
    bool madeAStore() const { return QDir(dir.filePath(u"data/Wendle"_s)).exists(); }
};

const QString version = u"Wendle "_s + QStringLiteral(WENDLE_VERSION) + u'\n';

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { I18n::setLang(u"en"_s); }
    void cleanup() { I18n::setLang(u"en"_s); }

    void shouldParse_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("newTask");
        QTest::addColumn<QString>("misuse");
        const auto row = [](const char* name, const QStringList& args, Action action,
                            bool newTask = false, const QString& misuse = {}) {
            QTest::newRow(name) << args << action << newTask << misuse;
        };
        row("nothing", {}, Action::run);
        row("new task", {u"--new-task"_s}, Action::run, true);
        row("help", {u"--help"_s}, Action::help);
        row("short help", {u"-h"_s}, Action::help);
        row("version", {u"--version"_s}, Action::version);
        row("short version", {u"-v"_s}, Action::version);
        row("help wins over version", {u"--version"_s, u"--help"_s}, Action::help);
        row("session manager's restart", {u"-session"_s, u"1234abc"_s}, Action::run);
        row("Qt options with two dashes", {u"--platform"_s, u"xcb"_s, u"--new-task"_s}, Action::run,
            true);
        row("unknown option", {u"--bogus"_s}, Action::misuse, false, u"unknown option: --bogus"_s);
        row("unknown beats help", {u"--help"_s, u"-x"_s}, Action::misuse, false,
            u"unknown option: -x"_s);
        row("near miss", {u"--new-tasks"_s}, Action::misuse, false,
            u"unknown option: --new-tasks"_s);
        row("stray word", {u"milk"_s}, Action::misuse, false, u"unexpected argument: milk"_s);
        row("option without its value", {u"-display"_s}, Action::misuse, false,
            u"option -display needs a value"_s);
    }

    void shouldParse() {
        QFETCH(QStringList, args);
        QFETCH(Action, action);
        QFETCH(bool, newTask);
        QFETCH(QString, misuse);
        const CommandLine command = parseCommandLine(QStringList{u"wendle"_s} + args);
        QCOMPARE(command.action, action);
        QCOMPARE(command.newTask, newTask);
        QCOMPARE(command.misuse, misuse);
    }

    void shouldKeepQtsPlatformAndDisplayForTheDisplayCheck() {
        const CommandLine command =
            parseCommandLine({u"wendle"_s, u"-platform"_s, u"wayland"_s, u"--display"_s, u":3"_s});
        QCOMPARE(command.platform, u"wayland"_s);
        QCOMPARE(command.display, u":3"_s);
    }

    void shouldWordTheUsageInTheInterfaceLanguage() {
        QVERIFY(usageText().startsWith(u"Usage: wendle [--new-task]\n"_s));
        I18n::setLang(u"de"_s);
        QVERIFY(usageText().startsWith(u"Aufruf: wendle [--new-task]\n"_s));
        QVERIFY(usageText().contains(u"--version"_s));
        const CommandLine command = parseCommandLine({u"wendle"_s, u"--bogus"_s});
        QVERIFY(misuseText(command).startsWith(u"wendle: unbekannte Option: --bogus\n\nAufruf"_s));
    }

    // Help, version and mistakes are answered without a display and make no Store.
    void programAnswersWithoutADisplay_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("errStart");
        QTest::newRow("help") << QStringList{u"--help"_s} << 0 << usageText() << QString();
        QTest::newRow("version") << QStringList{u"--version"_s} << 0 << version << QString();
        QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << 2 << QString()
                                        << u"wendle: unknown option: --bogus\n\nUsage: wendle"_s;
        QTest::newRow("stray word") << QStringList{u"--new-task"_s, u"milk"_s} << 2 << QString()
                                    << u"wendle: unexpected argument: milk\n"_s;
        QTest::newRow("no display") << QStringList{} << 1 << QString()
                                    << u"wendle: no display found. Wendle needs a graphical "
                                       u"session.\n"_s;
        QTest::newRow("new task, no display")
            << QStringList{u"--new-task"_s} << 1 << QString() << u"wendle: no display found."_s;
    }

    void programAnswersWithoutADisplay() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, errStart);
        Home home;
        const Run run = runWendle(args, home.env() + QStringList{u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s,
                                                                 u"QT_QPA_PLATFORM"_s});
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        QVERIFY2(run.err.startsWith(errStart), qPrintable(run.err));
        if (exitCode == 1)
            QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY(!home.madeAStore());
    }

    void programSaysWhichDisplayItCouldNotOpen() {
        Home home;
        int free = 4000;
        while (QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(free)))
            ++free;
        const QString display = u":%1"_s.arg(free);
        const Run run =
            runWendle({}, home.env() + QStringList{u"DISPLAY="_s + display, u"WAYLAND_DISPLAY"_s,
                                                   u"XDG_SESSION_TYPE"_s, u"QT_QPA_PLATFORM"_s});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, u"wendle: cannot open the display "_s + display + u'\n');
        QVERIFY(!home.madeAStore());
    }

    // With Wendle running, only a launch that means it reaches the running instance.
    void programLeavesARunningInstanceAlone() {
        SingleInstance running(SingleInstance::defaultFolder());
        QCOMPARE(running.becomePrimary(), SingleInstance::Claim::primary);
        QtScheduler scheduler;
        running.listen(scheduler);
        QSignalSpy activations(&running, &SingleInstance::activationRequested);
        QSignalSpy newTasks(&running, &SingleInstance::newTaskRequested);

        QCOMPARE(runWendle({u"--help"_s}).exitCode, 0);
        QCOMPARE(runWendle({u"--version"_s}).out, version);
        QCOMPARE(runWendle({u"--bogus"_s}).exitCode, 2);
        // A launch that does hand over, after the others have ended: had any of them reached
        // the instance, its request would be waiting before this one.
        QCOMPARE(runWendle({u"--new-task"_s}).exitCode, 0);
        QVERIFY(newTasks.wait(30000));
        QCoreApplication::processEvents();
        QCOMPARE(newTasks.count(), 1);
        QCOMPARE(activations.count(), 0);
    }
};

QTEST_MAIN(CommandLineTest)
#include "tst_command_line.moc"
