#pragma once

#include "model/todo_item.h"

#include <QStringList>

namespace wendle {

class Store;

// What the today window derives from the store on every read.
namespace today {

// The tasks of today's list that are shown today, in the list's own order: repeating tasks
// filed for today and weekday tasks on a weekend day are left out.
QList<TaskId> visibleIDs(const Store& store);
// The completed entries filed under today's date.
int clearedTodayCount(const Store& store);
// Today as the title line shows it (weekday, day of month and month, in the interface
// locale), then shorter forms for a title line too narrow for it: with the weekday
// abbreviated, then without the weekday.
QStringList dateLines(const Store& store);

} // namespace today

} // namespace wendle
