#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace wendle::calendar {

// Day keys are always Gregorian with ASCII digits, in the system time zone.
QString dayKey(QDate date);
QString dayKey(const QDateTime& moment);
std::optional<QDate> dateFromDayKey(QStringView key);

// The calendar day of a moment in the system time zone.
QDate localDate(const QDateTime& moment);

// The first moment of the day in the system time zone: local midnight, or the first valid
// moment after it where the clock skips midnight.
QDateTime startOfDay(QDate date);
std::optional<QDateTime> startOfDayKey(QStringView key);

bool isToday(QDate date, const QDateTime& now);
bool isYesterday(QDate date, const QDateTime& now);

// The user's region format (for numeric dates and the weekend): LC_ALL, else LC_TIME, else
// LANG, without codeset or modifier, e.g. "de_DE"; "C" and "POSIX" read as "en_US_POSIX".
// Read from the environment on every call.
QString regionLocale();

// Whether the user's region counts the date as a weekend day.
bool isWeekend(QDate date);

// The locale's pattern for a skeleton ("dM" -> "d.M." in de_DE); nothing when that fails.
std::optional<QString> bestPattern(QStringView skeleton, const QString& locale);

// The date rendered from a skeleton ("EEEEdMMMM", "EEEdMMMyyyy", "EEEEdMMM", "EEEdMMM") in the
// locale's own order, words and punctuation; by default in the interface language's locale.
QString formatSkeleton(QDate date, QStringView skeleton);
QString formatSkeleton(QDate date, QStringView skeleton, const QString& locale);
inline QString formatSkeleton(QDate date, const char* skeleton) {
    return formatSkeleton(date, QString::fromLatin1(skeleton));
}

// The same for a date that stands alone as a label (a heading, a list item): it starts with a
// capital also where the language writes day names in lower case ("Mercredi 16 décembre").
QString formatLabel(QDate date, QStringView skeleton);
QString formatLabel(QDate date, QStringView skeleton, const QString& locale);

} // namespace wendle::calendar
