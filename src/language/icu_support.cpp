#include "language/icu_support.h"

#include "language/i18n.h"

#include <QDateTime>
#include <QTimeZone>

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

namespace wendle::icu_support {

icu::UnicodeString toIcu(QStringView text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()),
                              int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::Locale toIcuLocale(const QString& name) {
    return icu::Locale(name.toLatin1().constData());
}

UDate noonUtc(QDate date) {
    return UDate(QDateTime(date, QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch());
}

FormatterCache& FormatterCache::forThisThread() {
    thread_local FormatterCache cache;
    return cache;
}

void FormatterCache::dropIfLanguageChanged() {
    const QString lang = I18n::lang();
    if (lang == m_lang)
        return;
    m_lang = lang;
    m_formats.clear();
    m_calendars.clear();
    m_patterns.clear();
}

const icu::SimpleDateFormat* FormatterCache::dateFormat(const QString& locale,
                                                        const QString& pattern,
                                                        UDisplayContext capitalisation) {
    dropIfLanguageChanged();
    const QString key = locale + u'\n' + pattern + u'\n' + QString::number(capitalisation);
    auto found = m_formats.find(key);
    if (found != m_formats.end())
        return found->second.get();

    UErrorCode status = U_ZERO_ERROR;
    auto format =
        std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), toIcuLocale(locale), status);
    if (U_FAILURE(status))
        format.reset();
    else {
        format->setLenient(false);
        format->setTimeZone(*icu::TimeZone::getGMT());
        format->setContext(capitalisation, status);
        if (U_FAILURE(status))
            format.reset();
    }
    return m_formats.emplace(key, std::move(format)).first->second.get();
}

icu::Calendar* FormatterCache::calendar(const QString& locale) {
    dropIfLanguageChanged();
    auto found = m_calendars.find(locale);
    if (found != m_calendars.end())
        return found->second.get();

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar = std::make_unique<icu::GregorianCalendar>(
        *icu::TimeZone::getGMT(), toIcuLocale(locale), status);
    if (U_FAILURE(status))
        calendar.reset();
    else
        calendar->setLenient(false);
    return m_calendars.emplace(locale, std::move(calendar)).first->second.get();
}

std::optional<QString> FormatterCache::bestPattern(const QString& locale, const QString& skeleton) {
    dropIfLanguageChanged();
    const QString key = locale + u'\n' + skeleton;
    auto found = m_patterns.find(key);
    if (found != m_patterns.end())
        return found->second;

    std::optional<QString> pattern;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(toIcuLocale(locale), status));
    if (U_SUCCESS(status)) {
        const icu::UnicodeString best = generator->getBestPattern(toIcu(skeleton), status);
        if (U_SUCCESS(status) && !best.isEmpty())
            pattern = fromIcu(best);
    }
    m_patterns.emplace(key, pattern);
    return pattern;
}

} // namespace wendle::icu_support
