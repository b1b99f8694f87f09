#include "language/month_name_date.h"

#include "language/icu_support.h"

namespace wendle {

MonthNameDate parseMonthNameDate(const icu::UnicodeString& text, const QString& locale,
                                 const QString& pattern, int year) {
    auto& cache = icu_support::FormatterCache::forThisThread();
    const icu::SimpleDateFormat* format = cache.dateFormat(locale, pattern);
    icu::Calendar* calendar = cache.calendar(locale);
    if (!format || !calendar)
        return {};

    calendar->clear();
    calendar->set(UCAL_YEAR, year);
    icu::ParsePosition position(0);
    format->parse(text, *calendar, position);
    // ICU reports a parse that stopped early as a success.
    if (position.getErrorIndex() >= 0 || position.getIndex() != text.length())
        return {};

    // The strict calendar refuses an impossible day here, not while parsing.
    UErrorCode status = U_ZERO_ERROR;
    calendar->getTime(status);
    if (U_FAILURE(status))
        return {true, std::nullopt};
    const int y = calendar->get(UCAL_EXTENDED_YEAR, status);
    const int m = calendar->get(UCAL_MONTH, status) + 1;
    const int d = calendar->get(UCAL_DATE, status);
    const QDate date(y, m, d);
    if (U_FAILURE(status) || !date.isValid())
        return {true, std::nullopt};
    return {true, date};
}

} // namespace wendle
