#include "language/calendar.h"

#include "language/i18n.h"
#include "language/icu_support.h"

#include <QTime>

using namespace Qt::StringLiterals;

namespace wendle::calendar {

QString dayKey(QDate date) {
    return date.toString(u"yyyy-MM-dd");
}

QString dayKey(const QDateTime& moment) {
    return dayKey(localDate(moment));
}

std::optional<QDate> dateFromDayKey(QStringView key) {
    if (key.size() != 10 || key[4] != u'-' || key[7] != u'-')
        return std::nullopt;
    int fields[3] = {0, 0, 0};
    int field = 0;
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (i == 4 || i == 7) {
            ++field;
            continue;
        }
        const char16_t c = key[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        fields[field] = fields[field] * 10 + (c - u'0');
    }
    const QDate date(fields[0], fields[1], fields[2]);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QDate localDate(const QDateTime& moment) {
    return moment.toLocalTime().date();
}

QDateTime startOfDay(QDate date) {
    return date.startOfDay();
}

std::optional<QDateTime> startOfDayKey(QStringView key) {
    const auto date = dateFromDayKey(key);
    if (!date)
        return std::nullopt;
    return startOfDay(*date);
}

bool isToday(QDate date, const QDateTime& now) {
    return date == localDate(now);
}

bool isYesterday(QDate date, const QDateTime& now) {
    return date.isValid() && date.addDays(1) == localDate(now);
}

QString regionLocale() {
    QByteArray value;
    for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
        value = qgetenv(name);
        if (!value.isEmpty())
            break;
    }
    const qsizetype cut = value.indexOf('.');
    if (cut >= 0)
        value.truncate(cut);
    const qsizetype modifier = value.indexOf('@');
    if (modifier >= 0)
        value.truncate(modifier);
    if (value.isEmpty() || value == "C" || value == "POSIX")
        return u"en_US_POSIX"_s;
    return QString::fromLatin1(value);
}

bool isWeekend(QDate date) {
    icu::Calendar* calendar = icu_support::FormatterCache::forThisThread().calendar(regionLocale());
    if (!calendar || !date.isValid())
        return date.dayOfWeek() >= 6;
    UErrorCode status = U_ZERO_ERROR;
    const bool weekend = calendar->isWeekend(icu_support::noonUtc(date), status);
    if (U_FAILURE(status))
        return date.dayOfWeek() >= 6;
    return weekend;
}

std::optional<QString> bestPattern(QStringView skeleton, const QString& locale) {
    return icu_support::FormatterCache::forThisThread().bestPattern(locale, skeleton.toString());
}

namespace {

QString render(QDate date, QStringView skeleton, const QString& locale,
               UDisplayContext capitalisation) {
    if (!date.isValid())
        return {};
    auto& cache = icu_support::FormatterCache::forThisThread();
    const auto pattern = cache.bestPattern(locale, skeleton.toString());
    const icu::SimpleDateFormat* format =
        pattern ? cache.dateFormat(locale, *pattern, capitalisation) : nullptr;
    if (!format)
        return dayKey(date);
    icu::UnicodeString text;
    format->format(icu_support::noonUtc(date), text);
    return icu_support::fromIcu(text);
}

} // namespace

QString formatSkeleton(QDate date, QStringView skeleton) {
    return formatSkeleton(date, skeleton, I18n::locale());
}

QString formatSkeleton(QDate date, QStringView skeleton, const QString& locale) {
    return render(date, skeleton, locale, UDISPCTX_CAPITALIZATION_NONE);
}

QString formatLabel(QDate date, QStringView skeleton) {
    return formatLabel(date, skeleton, I18n::locale());
}

// CLDR's context for list items leaves French day names in lower case; the beginning of a
// sentence capitalises in every language that needs it.
QString formatLabel(QDate date, QStringView skeleton, const QString& locale) {
    return render(date, skeleton, locale, UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE);
}

} // namespace wendle::calendar
