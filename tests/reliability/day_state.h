#pragma once

#include "model/day_file_codec.h"
#include "store/store.h"

#include <QFile>

namespace wendle::test {

// The whole file, or nothing when it cannot be read.
inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The day file as the store would write it now.
inline QByteArray encodedState(const Store& store) {
    DayFile file;
    file.version = 1;
    file.date = store.storedDate();
    file.items = store.items();
    file.archive = store.archive();
    file.tomorrow = store.tomorrow();
    file.scheduled = store.scheduled();
    return encodeDayFile(file);
}

} // namespace wendle::test
