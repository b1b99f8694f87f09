/*
 * Lets QtTest print and carry the model records. QCOMPARE finds toString by argument-dependent
 * lookup, so the overloads sit in the records' own namespace, and they return a qstrdup copy
 * because QtTest frees the text with delete[]. The metatypes allow QFETCH columns.
 */
#pragma once

#include "model/day_file_codec.h"

#include <QMetaType>
#include <QTest>

#include <optional>

// Failures print the records in their JSON form.
namespace wendle {

inline char* toString(const TodoItem& item) {
    return qstrdup(encodeTodoItem(item).constData());
}
inline char* toString(const ArchivedItem& item) {
    return qstrdup(encodeArchivedItem(item).constData());
}
inline char* toString(const ArchiveDay& day) {
    return qstrdup(encodeArchiveDay(day).constData());
}
inline char* toString(const ScheduledItem& item) {
    return qstrdup(encodeScheduledItem(item).constData());
}
inline char* toString(const DayFile& file) {
    return qstrdup(encodeDayFile(file).constData());
}

} // namespace wendle

Q_DECLARE_METATYPE(wendle::TodoItem)
Q_DECLARE_METATYPE(wendle::ArchivedItem)
Q_DECLARE_METATYPE(wendle::DayFile)
