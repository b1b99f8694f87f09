#include "language/date_token.h"

#include "language/calendar.h"
#include "language/i18n.h"
#include "language/icu_support.h"
#include "language/month_name_date.h"

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

constexpr QStringView tokenMarker = u" >";

// Spaces and tabs, not line breaks.
bool isBlank(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// Later than today, and still a day that a day key can hold.
bool accepted(QDate date, QDate today) {
    return date > today && date.year() <= 9999;
}

// An optional plus sign and ASCII digits, as a whole.
std::optional<qint64> decimalInteger(QStringView piece) {
    if (piece.startsWith(u'+'))
        piece = piece.sliced(1);
    if (piece.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : piece) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QList<QStringView> numericPieces(QStringView text) {
    QList<QStringView> pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'/' && text[i] != u'.' && text[i] != u'-')
            continue;
        if (i > start)
            pieces.append(text.sliced(start, i - start));
        start = i + 1;
    }
    return pieces;
}

// A numeric date's day, or nothing; `isNumeric` tells whether the text was one at all.
std::optional<QDate> parseNumeric(QStringView text, QDate today, bool& isNumeric) {
    const QList<QStringView> pieces = numericPieces(text);
    isNumeric = false;
    if (pieces.size() < 2)
        return std::nullopt;
    const auto a = decimalInteger(pieces[0]);
    const auto b = decimalInteger(pieces[1]);
    if (!a || !b)
        return std::nullopt;
    isNumeric = true;

    qint64 day = *a;
    qint64 month = *b;
    if (*a < 13 && *b < 13) {
        if (numericMonthFirst())
            std::swap(day, month);
    } else if (*a < 13) {
        std::swap(day, month);
    }
    if (day < 1 || day > 31 || month < 1 || month > 12)
        return std::nullopt;
    const int d = int(day);
    const int m = int(month);

    const auto written = pieces.size() > 2 ? decimalInteger(pieces[2]) : std::nullopt;
    if (written) {
        const qint64 year = *written < 100 ? *written + 2000 : *written;
        if (year > 9999)
            return std::nullopt;
        const QDate date(int(year), m, d);
        return accepted(date, today) ? std::optional(date) : std::nullopt;
    }
    for (int year : {today.year(), today.year() + 1}) {
        const QDate date(year, m, d);
        if (accepted(date, today))
            return date;
    }
    return std::nullopt;
}

// Every month-name pattern needs a day number and a month word; without both, no parse can
// succeed and ICU need not be asked.
bool couldHoldMonthName(QStringView text) {
    bool digit = false;
    bool letter = false;
    for (QChar c : text) {
        // Beyond the BMP, ICU may still see a digit or a letter.
        digit = digit || c.isDigit() || c.isSurrogate();
        letter = letter || c.isLetter() || c.isSurrogate();
    }
    return digit && letter;
}

struct MonthNamePattern {
    QString pattern;
    bool hasYear;
    bool endsWithNumber;
};

std::optional<QDate> parseMonthName(const QString& text, QDate today) {
    static const std::array<MonthNamePattern, 6> patterns = {{
        {u"d MMMM yyyy"_s, true, true},
        {u"d MMM yyyy"_s, true, true},
        {u"d MMMM"_s, false, false},
        {u"d MMM"_s, false, false},
        {u"MMMM d"_s, false, true},
        {u"MMM d"_s, false, true},
    }};
    if (!couldHoldMonthName(text))
        return std::nullopt;
    // A letter is never part of a number: text ending in one cannot end in a number field.
    const bool endsWithLetter = text.back().isLetter();
    const icu::UnicodeString icuText = icu_support::toIcu(text);
    // British English month names work in every interface language.
    QStringList locales = {I18n::locale()};
    if (locales.first() != u"en_GB")
        locales.append(u"en_GB"_s);

    for (const QString& locale : std::as_const(locales)) {
        for (const MonthNamePattern& p : patterns) {
            if (p.endsWithNumber && endsWithLetter)
                continue;
            if (p.hasYear) {
                const MonthNameDate read = parseMonthNameDate(icuText, locale, p.pattern, 0);
                if (!read.day)
                    continue;
                return accepted(*read.day, today) ? read.day : std::nullopt;
            }
            const MonthNameDate thisYear =
                parseMonthNameDate(icuText, locale, p.pattern, today.year());
            if (!thisYear.matched)
                continue;
            if (thisYear.day && accepted(*thisYear.day, today))
                return thisYear.day;
            const MonthNameDate nextYear =
                parseMonthNameDate(icuText, locale, p.pattern, today.year() + 1);
            if (nextYear.day && accepted(*nextYear.day, today))
                return nextYear.day;
            if (thisYear.day || nextYear.day)
                return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::pair<QString, QString>> extractDateToken(const QString& text,
                                                            const QDateTime& now) {
    const qsizetype at = text.lastIndexOf(tokenMarker);
    if (at < 0)
        return std::nullopt;
    const QString rest = trimBlanks(QStringView(text).first(at)).toString();
    if (rest.isEmpty())
        return std::nullopt;
    const auto date = parseDateToken(text.sliced(at + tokenMarker.size()), now);
    if (!date)
        return std::nullopt;
    return std::pair(rest, calendar::dayKey(*date));
}

std::optional<QDate> parseDateToken(const QString& token, const QDateTime& now) {
    const QString text = trimBlanks(token).toString().toLower();
    if (text.isEmpty())
        return std::nullopt;
    const QDate today = calendar::localDate(now);

    // An ISO date is final, whether or not it is accepted.
    if (const auto iso = calendar::dateFromDayKey(text))
        return accepted(*iso, today) ? iso : std::nullopt;

    bool isNumeric = false;
    const auto numeric = parseNumeric(text, today, isNumeric);
    if (isNumeric)
        return numeric;
    return parseMonthName(text, today);
}

QString prettyDay(const QString& dayKey) {
    const auto date = calendar::dateFromDayKey(dayKey);
    if (!date)
        return dayKey;
    return calendar::formatSkeleton(*date, u"EEEdMMMyyyy");
}

bool numericMonthFirst() {
    const QString pattern =
        calendar::bestPattern(u"dM", calendar::regionLocale()).value_or(u"d/M"_s);
    const qsizetype month = pattern.indexOf(u'M');
    const qsizetype day = pattern.indexOf(u'd');
    return month >= 0 && day >= 0 && month < day;
}

} // namespace wendle
