#pragma once

#include "model/day_file_codec.h"
#include "platform/disk_io.h"
#include "store/store.h"
#include "support/fake_file_watcher.h"
#include "support/manual_time.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace wendle::test {

// A store on a temporary data root, driven by a manual clock that starts on a Monday morning.
struct StoreFixture {
    QTemporaryDir root;
    ManualTime time{QDateTime(QDate(2026, 6, 15), QTime(10, 0))};
    int beeps = 0;
    bool reduceMotion = false;
    std::shared_ptr<DiskIo> disk;
    FakeFileWatcher watcher;
    bool background = false; // writes on the store's writer thread; wait with Store::flush()
    std::unique_ptr<Store> store;
    bool archiveInBackground = false;

    QString dataFolder() const { return root.path() + QStringLiteral("/Wendle"); }
    QString dayFilePath() const { return dataFolder() + QStringLiteral("/today.json"); }

    StoreServices services() {
        StoreServices s;
        s.dataRoot = root.path();
        s.clock = &time;
        s.scheduler = &time;
        s.beep = [this] { ++beeps; };
        s.reduceMotion = [this] { return reduceMotion; };
        s.disk = disk;
        s.dayFileWatcher = &watcher;
        s.writeInBackground = background;
        s.archiveInBackground = archiveInBackground;
        return s;
    }

    Store& start() {
        store.reset();
        store = std::make_unique<Store>(services());
        return *store;
    }

    // Writes a day file before the store starts.
    void writeDayFile(const QByteArray& bytes) {
        DiskIo().makeDirectory(dataFolder());
        QFile file(dayFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void writeDayFile(const DayFile& file) { writeDayFile(encodeDayFile(file)); }

    std::optional<DayFile> readDayFile() const {
        QFile file(dayFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return decodeDayFile(file.readAll());
    }
};

inline TodoItem task(const QString& text, bool done = false) {
    TodoItem item = TodoItem::make(text);
    item.done = done;
    return item;
}

} // namespace wendle::test
