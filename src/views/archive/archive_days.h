#pragma once

#include "model/todo_item.h"

#include <QDateTime>

namespace wendle {

class Store;

// What the archive pane shows, derived afresh from the store on every redraw.
namespace archiveDays {

struct FutureGroup {
    DayKey day;
    QList<ScheduledItem> entries; // in their order in the scheduled list
};

struct PastDay {
    DayKey date;
    QList<ArchivedItem> entries;
};

// The scheduled entries grouped by day, the farthest day first.
QList<FutureGroup> futureGroups(const ScheduledList& scheduled);

// The archive days with the entries that match the query, newest first; days left without an
// entry are dropped. Exactly the entries of Store::archivedIDsInOrder, in that order.
QList<PastDay> filteredDays(const Store& store, const QString& query);

// The header of a future day ("Tue 22 Sept") and of a past day ("Yesterday", or
// "Tuesday 22 September"), in the interface language; a key that is no date stays as it is.
QString futureLabel(const DayKey& key);
QString label(const DayKey& key, const QDateTime& now);

} // namespace archiveDays

} // namespace wendle
