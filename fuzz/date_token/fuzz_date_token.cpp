// Entries with date tokens: the first byte picks the interface language and the region, the
// rest is the entry text in UTF-8.

#include "language/calendar.h"
#include "language/date_token.h"
#include "language/i18n.h"

#include <QDateTime>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <ctime>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

bool isBlank(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("TZ", "Europe/London");
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QStringList languages = {u"en"_s, u"es"_s, u"de"_s,      u"fr"_s,
                                          u"it"_s, u"nl"_s, u"pt"_s,      u"id"_s,
                                          u"ja"_s, u"ko"_s, u"zh-Hans"_s, u"zh-Hant"_s};
    static const QByteArrayList regions = {"en_GB.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "C"};
    static const QDateTime now(QDate(2026, 6, 15), QTime(10, 0));
    if (size == 0)
        return 0;
    I18n::setLang(languages[data[0] % languages.size()]);
    qputenv("LC_ALL", regions[(data[0] / languages.size()) % regions.size()]);
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QDate today = now.date();

    if (const auto day = parseDateToken(text, now))
        require(*day > today && day->year() <= 9999);

    const auto found = extractDateToken(text, now);
    if (!found)
        return 0;
    const auto& [rest, key] = *found;
    require(!rest.isEmpty() && !isBlank(rest.front()) && !isBlank(rest.back()));
    const qsizetype marker = text.lastIndexOf(u" >");
    require(marker >= 0 && text.first(marker).contains(rest));
    const auto day = calendar::dateFromDayKey(key);
    require(day && *day > today && calendar::dayKey(*day) == key);
    require(parseDateToken(text.sliced(marker + 2), now) == day);
    require(!prettyDay(key).isEmpty());
    return 0;
}
