#pragma once

#include "model/day_file.h"
#include "platform/disk_io.h"

#include <QStringList>

#include <initializer_list>

namespace wendle::test {

// A day file in its current form, for writing before a store starts.
inline DayFile dayFile(const DayKey& date, TodoList items, Archive archive = {},
                       TodoList tomorrow = {}, ScheduledList scheduled = {}) {
    DayFile file;
    file.version = 1;
    file.date = date;
    file.items = std::move(items);
    file.archive = std::move(archive);
    file.tomorrow = std::move(tomorrow);
    file.scheduled = std::move(scheduled);
    return file;
}

inline TodoItem pinned(TodoItem item) {
    item.pinnedTop = true;
    return item;
}

inline TodoItem repeating(TodoItem item, Schedule schedule = Schedule::everyDay) {
    item.repeats = true;
    item.schedule = schedule;
    return item;
}

inline ArchivedItem entry(const QString& text, bool completed = true,
                          const QStringList& notes = {}) {
    return {QUuid::createUuid(), text, completed, notes};
}

inline ScheduledItem scheduledOn(const DayKey& date, TodoItem item) {
    return {QUuid::createUuid(), date, std::move(item)};
}

template <typename List> QStringList textsOf(const List& list) {
    QStringList texts;
    for (const auto& element : list)
        texts.append(element.text);
    return texts;
}

inline QStringList textsOf(const ScheduledList& list) {
    QStringList texts;
    for (const ScheduledItem& element : list)
        texts.append(element.item.text);
    return texts;
}

inline QStringList datesOf(const ScheduledList& list) {
    QStringList dates;
    for (const ScheduledItem& element : list)
        dates.append(element.date);
    return dates;
}

inline QStringList words(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* word : list)
        result.append(QString::fromUtf8(word));
    return result;
}

// Counts the day file writes, so a test can tell how often an operation saved.
class CountingDisk : public DiskIo {
public:
    int writes = 0;
    bool writeFileAtomically(const QString& path, const QByteArray& data) override {
        ++writes;
        return DiskIo::writeFileAtomically(path, data);
    }
};

} // namespace wendle::test
