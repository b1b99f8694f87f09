// The real program started twice at the same moment, again and again. Both share the runtime
// folder that holds the instance lock, and each has a data folder of its own with five years
// of day file dated 1 January 2000 (a day before any real clock), so it shows which of them
// ran a Store, and the one that does takes its time to start. Exactly one does: it rolls the day
// over and keeps running; the other hands its launch over to it (the running one brings its window
// forward, which the offscreen platform reports on stderr) and exits without touching its day
// file. The one left quits on SIGTERM through the quit path, with the rollover on disk.
#include "day_state.h"
#include "soak.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// What the offscreen platform says each time the window is brought forward.
const QByteArray raised = "does not support raise()";

// Runs the event loop until done() holds or the guard passes; the guard only stops a hang.
template <typename Done> bool waitFor(const std::array<QProcess*, 2>& processes, Done done) {
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (QProcess* process : processes) {
        QObject::connect(process, &QProcess::finished, &loop, [&] {
            if (done())
                loop.quit();
        });
        QObject::connect(process, &QProcess::readyReadStandardError, &loop, [&] {
            if (done())
                loop.quit();
        });
    }
    if (done())
        return true;
    guard.start(60000);
    loop.exec();
    return done();
}

} // namespace

class TwoInstancesTest : public QObject {
    Q_OBJECT

    QTemporaryDir made;
    QByteArray fiveYears;

private Q_SLOTS:
    void initTestCase() {
        const QString python = QStandardPaths::findExecutable(u"python3"_s);
        QVERIFY2(!python.isEmpty(), "python3 makes the day file");
        QProcess make;
        make.setProcessChannelMode(QProcess::ForwardedChannels);
        make.start(python, {QStringLiteral(WENDLE_SOURCE_DIR "/bench/make-dayfile.py"), u"5"_s,
                            made.filePath(u"today.json"_s), u"2000-01-01"_s});
        QVERIFY(make.waitForFinished(120000));
        QCOMPARE(make.exitCode(), 0);
        fiveYears = bytesOf(made.filePath(u"today.json"_s));
        QVERIFY(decodeDayFile(fiveYears));
    }

    void shouldRunOneStoreAndHandTheOtherLaunchOver() {
        const int rounds = soakOr(20, 100);
        for (int round = 0; round < rounds; ++round) {
            QTemporaryDir dir;
            const QString runtime = dir.filePath(u"runtime"_s);
            QVERIFY(QDir().mkpath(runtime));
            QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner);

            std::array<std::unique_ptr<QProcess>, 2> launches;
            std::array<QByteArray, 2> stderrs;
            std::array<QString, 2> dayFiles;
            std::array<QByteArray, 2> before;
            for (int i = 0; i < 2; ++i) {
                const QString home = dir.filePath(u"home%1"_s.arg(i));
                dayFiles[i] = home + u"/data/Wendle/today.json"_s;
                QVERIFY(QDir().mkpath(home + u"/data/Wendle"_s));
                before[i] = fiveYears;
                QFile file(dayFiles[i]);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(before[i]);
                file.close();

                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(u"XDG_RUNTIME_DIR"_s, runtime);
                env.insert(u"HOME"_s, home);
                env.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
                env.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
                env.insert(u"XDG_CACHE_HOME"_s, home + u"/cache"_s);
                env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
                launches[i] = std::make_unique<QProcess>();
                launches[i]->setProcessEnvironment(env);
            }
            // Both at once; every other round the other one first.
            for (int i : round % 2 ? std::array{1, 0} : std::array{0, 1})
                launches[i]->start(QStringLiteral(WENDLE_EXECUTABLE),
                                   i == 1 ? QStringList{u"--new-task"_s} : QStringList());
            const std::array<QProcess*, 2> processes{launches[0].get(), launches[1].get()};
            const auto collect = [&] {
                for (int i = 0; i < 2; ++i)
                    stderrs[i] += launches[i]->readAllStandardError();
            };

            // One of them leaves.
            QVERIFY2(waitFor(processes,
                             [&] {
                                 return launches[0]->state() == QProcess::NotRunning ||
                                        launches[1]->state() == QProcess::NotRunning;
                             }),
                     "neither launch left");
            const int second = launches[0]->state() == QProcess::NotRunning ? 0 : 1;
            const int first = 1 - second;
            QCOMPARE(launches[second]->exitStatus(), QProcess::NormalExit);
            QCOMPARE(launches[second]->exitCode(), 0);
            QVERIFY2(launches[first]->state() == QProcess::Running, "both launches left");

            // The one left brings its window forward once at launch and once for the other.
            QVERIFY2(waitFor(processes,
                             [&] {
                                 collect();
                                 return stderrs[first].count(raised) >= 2 ||
                                        launches[first]->state() != QProcess::Running;
                             }),
                     qPrintable(u"round %1: the launch was not handed over:\n"_s.arg(round) +
                                QString::fromUtf8(stderrs[first])));
            QCOMPARE(stderrs[first].count(raised), 2);

            // The one that left ran no Store: its day file and its folder are as they were.
            QCOMPARE(bytesOf(dayFiles[second]), before[second]);
            QVERIFY(!QDir(QFileInfo(dayFiles[second]).path() + u"/Backups"_s).exists());

            launches[first]->terminate();
            QVERIFY(launches[first]->waitForFinished(30000));
            collect();
            QVERIFY2(launches[first]->exitStatus() == QProcess::NormalExit &&
                         launches[first]->exitCode() == 0,
                     stderrs[first].constData());
            const std::optional<DayFile> file = decodeDayFile(bytesOf(dayFiles[first]));
            QVERIFY(file && file->archive);
            QVERIFY(file->date != u"2000-01-01"_s);
            QCOMPARE(file->archive->first().date, u"2000-01-01"_s);
            // Every task of the day: filed, kept, or arrived from tomorrow and scheduled days.
            QCOMPARE(file->items.size() + file->archive->first().items.size(), 14);
        }
    }
};

QTEST_GUILESS_MAIN(TwoInstancesTest)
#include "tst_two_instances.moc"
