#include "app/app_delegate.h"
#include "platform/single_instance.h"
#include "support/manual_time.h"
#include "support/real_desktop.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

// A second start of the real program while this test process is the running instance.
class SecondLaunchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldHandOverAndExitWithoutAStore() {
        QTemporaryDir dir;
        QSettings prefs(dir.filePath(u"Wendle.conf"_s), QSettings::IniFormat);
        ManualTime time(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
        SingleInstance instance(SingleInstance::defaultFolder());
        QCOMPARE(instance.becomePrimary(), SingleInstance::Claim::primary);
        instance.listen(time);
        AppServices services{&prefs, dir.filePath(u"first"_s), &time, &time, nullptr};
        DesktopServices desktop;
        provideRealDesktop(services, desktop);
        AppDelegate delegate(services);
        connect(&instance, &SingleInstance::activationRequested, &delegate, &AppDelegate::activate);
        delegate.applicationDidFinishLaunching();
        QSignalSpy focusAdd(&delegate, &AppDelegate::focusAddRequested);

        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString secondData = dir.filePath(u"second"_s);
        env.insert(u"XDG_DATA_HOME"_s, secondData);
        env.insert(u"DESKTOP_STARTUP_ID"_s, u"launcher-42_TIME1000"_s);
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(WENDLE_EXECUTABLE), {});
        QVERIFY(second.waitForStarted());
        QVERIFY(focusAdd.wait(10000));
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(!QDir(secondData + u"/Wendle"_s).exists(), "the second launch made no Store");
    }
};

QTEST_MAIN(SecondLaunchTest)
#include "tst_second_launch.moc"
