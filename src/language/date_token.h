#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>

namespace wendle {

// A date token ends an entry: " >" and a date, as in "Call the bank >12/9" or
// "Call the bank > 22 September". The date is numeric (day and month in the region's order,
// an optional year), ISO ("2026-09-22") or written with a month name of the interface language
// or of British English. A token only names a day after today: without a year a date that is
// not later than today moves to next year; with a year it is refused.
//
// "now" is the present moment; its day in the system time zone is "today".

// The entry without its last token, and the day the token names as a day key; nothing when the
// last " >" is not followed by a date or nothing but blanks precede it.
std::optional<std::pair<QString, QString>> extractDateToken(const QString& text,
                                                            const QDateTime& now);

// The day a token's text names, when it is a date after today.
std::optional<QDate> parseDateToken(const QString& token, const QDateTime& now);

// The day key shown in the interface language ("Tue, 22 Sept 2026"), or the text unchanged when
// it is no day key.
QString prettyDay(const QString& dayKey);

// Whether the region writes numeric dates month first.
bool numericMonthFirst();

} // namespace wendle
