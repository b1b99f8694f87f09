#include "platform/single_instance.h"

#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;

class SingleInstanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldLetOnlyTheFirstBePrimaryAndHandOverTheToken() {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QVERIFY(first.becomePrimary());
        first.listen();
        QSignalSpy asked(&first, &SingleInstance::activationRequested);

        SingleInstance second(folder.path());
        QVERIFY(!second.becomePrimary());
        QVERIFY(second.activatePrimary(u"wendle-launch_TIME1234"_s));
        QVERIFY(asked.wait(5000));
        QCOMPARE(asked.at(0).at(0).toString(), u"wendle-launch_TIME1234"_s);

        QVERIFY(second.activatePrimary(QString()));
        QVERIFY(asked.wait(5000));
        QCOMPARE(asked.at(1).at(0).toString(), QString());
    }

    void shouldTakeOverTheLockOfAProcessThatIsGone() {
        QTemporaryDir folder;
        // A lock file left by a crashed instance: the pid of a process that no longer runs.
        QFile stale(folder.filePath(u"wendle.lock"_s));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("2147483646\nwendle\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        SingleInstance instance(folder.path());
        QVERIFY(instance.becomePrimary());
    }

    void shouldFailToActivateWhenNobodyListens() {
        QTemporaryDir folder;
        SingleInstance lonely(folder.path());
        QVERIFY(!lonely.activatePrimary(u"token"_s));
    }

    void shouldPreferTheWaylandTokenOverTheStartupId() {
        qputenv("DESKTOP_STARTUP_ID", "x11-id");
        QCOMPARE(SingleInstance::launchToken(), u"x11-id"_s);
        qputenv("XDG_ACTIVATION_TOKEN", "wayland-token");
        QCOMPARE(SingleInstance::launchToken(), u"wayland-token"_s);
        qunsetenv("XDG_ACTIVATION_TOKEN");
        qunsetenv("DESKTOP_STARTUP_ID");
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
