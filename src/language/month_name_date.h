#pragma once

// Internal to the language layer: reading a date written with a month name.

#include <QDate>
#include <QString>

#include <unicode/unistr.h>

#include <optional>

namespace wendle {

struct MonthNameDate {
    bool matched = false;     // the whole text matches the pattern (month names in any case)
    std::optional<QDate> day; // and it names a real day
};

// Reads the text with a pattern such as "d MMMM" in a locale. A pattern without a year reads
// the text as a day of `year`.
MonthNameDate parseMonthNameDate(const icu::UnicodeString& text, const QString& locale,
                                 const QString& pattern, int year);

} // namespace wendle
