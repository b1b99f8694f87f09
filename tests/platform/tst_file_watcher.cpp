#include "platform/inotify_file_watcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

struct Watched {
    InotifyFileWatcher watcher;
    QList<FileEvent> events;

    explicit Watched(const QString& path) {
        watcher.watch(path, [this](FileEvent event) { events.append(event); });
    }
};

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void renameOnto(const QString& from, const QString& to) {
    QCOMPARE(std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()),
             0);
}

} // namespace

class FileWatcherTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldTellOfAFileRenamedOntoTheName() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"today.json"_s);
        write(path, "old");
        Watched w(path);
        QVERIFY(w.watcher.isActive());
        write(dir.filePath(u".today.json.part"_s), "new");
        renameOnto(dir.filePath(u".today.json.part"_s), path);
        QTRY_COMPARE(w.events, QList<FileEvent>{FileEvent::replaced});
    }

    void shouldTellOfAWriteInPlace() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"today.json"_s);
        write(path, "old");
        Watched w(path);
        write(path, "new");
        QTRY_VERIFY(w.events.contains(FileEvent::writtenInPlace));
    }

    void shouldTellOfARemovalAndANewFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"today.json"_s);
        write(path, "old");
        Watched w(path);
        QVERIFY(QFile::remove(path));
        QTRY_COMPARE(w.events, QList<FileEvent>{FileEvent::replaced});
        w.events.clear();
        QFile created(path);
        QVERIFY(created.open(QIODevice::WriteOnly)); // created empty
        QTRY_VERIFY(!w.events.isEmpty());
    }

    // Other files in the folder (the notification centre's, temporary files) are not the file.
    void shouldStayQuietAboutOtherFiles() {
        QTemporaryDir dir;
        Watched w(dir.filePath(u"today.json"_s));
        const QString other = dir.filePath(u"notifications.json"_s);
        Watched sentinel(other);
        write(dir.filePath(u".notifications.json.part"_s), "{}");
        renameOnto(dir.filePath(u".notifications.json.part"_s), other);
        QTRY_VERIFY(!sentinel.events.isEmpty());
        // Both watchers' events were queued by the same rename: one more turn delivers any.
        QCoreApplication::processEvents();
        QCOMPARE(w.events, QList<FileEvent>{});
    }

    // A day file linked into a synced folder: the sync tool replaces the target there.
    void shouldFollowALinkToItsTarget() {
        QTemporaryDir data;
        QTemporaryDir synced;
        const QString target = synced.filePath(u"today.json"_s);
        write(target, "old");
        const QString link = data.filePath(u"today.json"_s);
        QVERIFY(QFile::link(target, link));
        Watched w(link);
        write(synced.filePath(u".sync-part"_s), "new");
        renameOnto(synced.filePath(u".sync-part"_s), target);
        QTRY_COMPARE(w.events, QList<FileEvent>{FileEvent::replaced});

        // Pointed elsewhere: the new target's folder is watched from then on.
        QTemporaryDir moved;
        const QString next = moved.filePath(u"today.json"_s);
        write(next, "moved");
        const QString newLink = data.filePath(u".link-part"_s);
        QVERIFY(QFile::link(next, newLink));
        w.events.clear();
        renameOnto(newLink, link);
        QTRY_COMPARE(w.events, QList<FileEvent>{FileEvent::replaced});
        w.events.clear();
        write(next, "changed there");
        QTRY_VERIFY(w.events.contains(FileEvent::writtenInPlace));
    }
};

QTEST_GUILESS_MAIN(FileWatcherTest)
#include "tst_file_watcher.moc"
