/*
 * Defines the plain value types for tasks, their archive by day and tasks set for a date, with the
 * list types built from them. They hold data and compare by value; no rule between fields is
 * enforced here.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace wendle {

using TaskId = QUuid;
using DayKey = QString; // "yyyy-MM-dd", compared as text

enum class Schedule { everyDay, weekdays };

QString scheduleText(Schedule schedule);
std::optional<Schedule> scheduleFromText(QStringView text);

struct TodoItem {
    TaskId id;
    QString text;
    bool done = false;
    bool repeats = false;
    bool pinnedTop = false;
    Schedule schedule = Schedule::everyDay;
    bool highlighted = false;
    QStringList notes;
    bool clearedToday = false;

    // A fresh task with a random identifier and every flag off.
    static TodoItem make(const QString& text, const QStringList& notes = {});

    // Compares every field, the identifier included, so two tasks made from the same text differ.
    // A field added later joins the comparison by itself.
    friend bool operator==(const TodoItem&, const TodoItem&) = default;
};

struct ArchivedItem {
    TaskId id;
    QString text;
    bool completed = false;
    QStringList notes;

    friend bool operator==(const ArchivedItem&, const ArchivedItem&) = default;
};

struct ArchiveDay {
    DayKey date;
    QList<ArchivedItem> items;

    friend bool operator==(const ArchiveDay&, const ArchiveDay&) = default;
};

// Has an identifier of its own beside item.id, and equality compares both.
struct ScheduledItem {
    TaskId id;
    DayKey date;
    TodoItem item;

    friend bool operator==(const ScheduledItem&, const ScheduledItem&) = default;
};

using TodoList = QList<TodoItem>;
using Archive = QList<ArchiveDay>;
using ScheduledList = QList<ScheduledItem>;

} // namespace wendle
