/*
 * Converts schedules to and from their text and creates new tasks. The match is exact and
 * case-sensitive, and unknown text gives no value, so the caller must choose what to do.
 */
#include "model/todo_item.h"

namespace wendle {

QString scheduleText(Schedule schedule) {
    return schedule == Schedule::weekdays ? QStringLiteral("weekdays") : QStringLiteral("everyDay");
}

std::optional<Schedule> scheduleFromText(QStringView text) {
    if (text == u"everyDay")
        return Schedule::everyDay;
    if (text == u"weekdays")
        return Schedule::weekdays;
    return std::nullopt;
}

TodoItem TodoItem::make(const QString& text, const QStringList& notes) {
    TodoItem item;
    item.id = QUuid::createUuid();
    item.text = text;
    item.notes = notes;
    return item;
}

} // namespace wendle
