#include "language/calendar.h"

#include <QLocale>

namespace wendle::calendar {

QString dayKey(QDate date) { return date.toString(u"yyyy-MM-dd"); }

QString dayKey(const QDateTime& moment) { return dayKey(moment.toLocalTime().date()); }

std::optional<QDate> dateFromDayKey(QStringView key) {
    if (key.size() != 10 || key[4] != u'-' || key[7] != u'-')
        return std::nullopt;
    const QDate date = QDate::fromString(key.toString(), u"yyyy-MM-dd");
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool isWeekend(QDate date) {
    const auto day = Qt::DayOfWeek(date.dayOfWeek());
    return !QLocale::system().weekdays().contains(day);
}

} // namespace wendle::calendar
