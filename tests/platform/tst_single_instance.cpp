#include "platform/single_instance.h"

#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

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

    void shouldHandOverANewTaskRequestApart() {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QVERIFY(first.becomePrimary());
        first.listen();
        QSignalSpy activated(&first, &SingleInstance::activationRequested);
        QSignalSpy newTask(&first, &SingleInstance::newTaskRequested);

        SingleInstance second(folder.path());
        QVERIFY(second.activatePrimary(u"token-1"_s, true));
        QVERIFY(newTask.wait(5000));
        QCOMPARE(newTask.at(0).at(0).toString(), u"token-1"_s);
        QCOMPARE(activated.count(), 0);
    }

    void shouldRecogniseOnlyTheExactNewTaskArgument_data() {
        QTest::addColumn<QByteArrayList>("args");
        QTest::addColumn<bool>("expected");
        QTest::addRow("none") << QByteArrayList{"wendle"} << false;
        QTest::addRow("new task") << QByteArrayList{"wendle", "--new-task"} << true;
        QTest::addRow("among others") << QByteArrayList{"wendle", "-x", "--new-task"} << true;
        QTest::addRow("longer") << QByteArrayList{"wendle", "--new-tasks"} << false;
        QTest::addRow("program name only") << QByteArrayList{"--new-task"} << false;
    }

    void shouldRecogniseOnlyTheExactNewTaskArgument() {
        QFETCH(QByteArrayList, args);
        QFETCH(bool, expected);
        std::vector<const char*> argv;
        for (const QByteArray& arg : args)
            argv.push_back(arg.constData());
        QCOMPARE(SingleInstance::wantsNewTask(int(argv.size()), argv.data()), expected);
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
