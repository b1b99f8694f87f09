// A launch that cannot take the single-instance lock says what failed and where, and exits
// non-zero without a window and without touching the data: it cannot tell whether another
// Wendle is running on the same day file.
#include "support/other_user.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace wendle::test;

namespace {

struct Outcome {
    int exitCode = -1;
    QString stderrText;
};

Outcome launch(const QStringList& command, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

bool canMountAPrivateTmpfs() {
    return canActAsOtherUser() && !QStandardPaths::findExecutable(u"unshare"_s).isEmpty() &&
           QProcess::execute(u"unshare"_s,
                             {u"--mount"_s, u"--propagation"_s, u"private"_s, u"true"_s}) == 0;
}

} // namespace

class StartFailuresTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldSayWhatFailedAndWhereAndExitNonZero_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("a folder in the lock's place")
            << u"folder"_s << u"Wendle cannot start: its lock file %1 is not a file of yours."_s;
        QTest::newRow("a link in the lock's place")
            << u"link"_s << u"Wendle cannot start: its lock file %1 is not a file of yours."_s;
        QTest::newRow("another user's lock file")
            << u"foreign"_s << u"Wendle cannot start: its lock file %1 is not a file of yours."_s;
        QTest::newRow("a full runtime folder")
            << u"full"_s
            << u"Wendle cannot start: its lock file %1 cannot be created (No space left on "
               u"device)."_s;
        QTest::newRow("no runtime folder, and a file where the private one goes")
            << u"no folder"_s << u"Wendle cannot start: %2 is not a private folder of yours."_s;
    }
    void shouldSayWhatFailedAndWhereAndExitNonZero() {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        if (kind == u"foreign" && !canActAsOtherUser())
            QSKIP(needsRoot);
        if (kind == u"full" && !canMountAPrivateTmpfs())
            QSKIP("needs root and a mount namespace of its own, for a full file system");
        QTemporaryDir root;
        const QString runtime = root.filePath(u"runtime"_s);
        const QString lock = runtime + u"/wendle.lock"_s;
        const QString cache = root.filePath(u"cache"_s);
        QVERIFY(QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QDir().mkdir(cache));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_RUNTIME_DIR"_s, runtime);
        env.insert(u"XDG_CACHE_HOME"_s, cache);
        env.insert(u"XDG_DATA_HOME"_s, root.filePath(u"data"_s));
        QStringList command{QStringLiteral(WENDLE_EXECUTABLE)};
        if (kind == u"folder")
            QVERIFY(QDir().mkdir(lock));
        if (kind == u"link")
            QVERIFY(QFile::link(root.filePath(u"elsewhere"_s), lock));
        if (kind == u"foreign") {
            QVERIFY(QFile(lock).open(QIODevice::WriteOnly));
            QCOMPARE(::chown(QFile::encodeName(lock).constData(), otherUid, otherGid), 0);
        }
        if (kind == u"full")
            // A file system with room for no file at all, private to this launch.
            command = QStringList{u"unshare"_s,
                                  u"--mount"_s,
                                  u"--propagation"_s,
                                  u"private"_s,
                                  u"sh"_s,
                                  u"-c"_s,
                                  u"mount -t tmpfs -o size=16k,nr_inodes=1,mode=0700 none \"$1\" "
                                  u"&& exec \"$2\""_s,
                                  u"sh"_s,
                                  runtime,
                                  QStringLiteral(WENDLE_EXECUTABLE)};
        if (kind == u"no folder") {
            env.remove(u"XDG_RUNTIME_DIR"_s);
            QVERIFY(QFile(cache + u"/wendle"_s).open(QIODevice::WriteOnly));
        }

        const Outcome outcome = launch(command, env);
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.stderrText.trimmed(),
                 said.replace(u"%1"_s, lock).replace(u"%2"_s, cache + u"/wendle"_s));
        QVERIFY(!QFileInfo::exists(root.filePath(u"data/Wendle"_s)));
        QVERIFY(!QFileInfo::exists(root.filePath(u"elsewhere"_s)));
    }
};

QTEST_GUILESS_MAIN(StartFailuresTest)
#include "tst_start_failures.moc"
