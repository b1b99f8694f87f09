#pragma once

// Internal to the language layer: conversions between Qt and ICU, and the ICU objects that are
// too costly to build per call, kept per thread.

#include <QDate>
#include <QString>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/udisplaycontext.h>
#include <unicode/unistr.h>

#include <memory>
#include <optional>
#include <unordered_map>

namespace wendle::icu_support {

icu::UnicodeString toIcu(QStringView text);
QString fromIcu(const icu::UnicodeString& text);
icu::Locale toIcuLocale(const QString& name);

// Noon UTC of the day: a moment that shows as that calendar day whatever ICU's zone data says.
UDate noonUtc(QDate date);

// Formatters, calendars and pattern generators by locale (and pattern). All work in UTC and are
// strict. The cache is emptied when the interface language changes, so nothing built for a
// former language lingers.
class FormatterCache {
public:
    static FormatterCache& forThisThread();

    // nullptr when ICU cannot build the formatter. capitalisation is a UDISPCTX_CAPITALIZATION_*
    // context.
    const icu::SimpleDateFormat*
    dateFormat(const QString& locale, const QString& pattern,
               UDisplayContext capitalisation = UDISPCTX_CAPITALIZATION_NONE);
    // A Gregorian calendar of the locale's region (its weekend rule); nullptr on failure.
    icu::Calendar* calendar(const QString& locale);
    // The locale's pattern for a skeleton such as "dM"; nothing when the expansion fails.
    std::optional<QString> bestPattern(const QString& locale, const QString& skeleton);

private:
    void dropIfLanguageChanged();

    QString m_lang;
    std::unordered_map<QString, std::unique_ptr<icu::SimpleDateFormat>> m_formats;
    std::unordered_map<QString, std::unique_ptr<icu::Calendar>> m_calendars;
    std::unordered_map<QString, std::optional<QString>> m_patterns;
};

} // namespace wendle::icu_support
