#pragma once

#include <QString>

#include <QDate>
#include <QDateTime>

#include <optional>

namespace wendle::calendar {

// Day keys are always Gregorian with ASCII digits, in the system time zone.
QString dayKey(QDate date);
QString dayKey(const QDateTime& moment);
std::optional<QDate> dateFromDayKey(QStringView key);

// Whether the user's region counts the date as a weekend day.
bool isWeekend(QDate date);

} // namespace wendle::calendar
