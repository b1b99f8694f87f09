#include "translations.h"

#include "language/desktop_texts.h"
#include "language/i18n.h"

using namespace Qt::StringLiterals;

namespace wendle::localise {

QList<Language> languages() {
    QList<Language> list;
    for (const QString& code : I18n::translatedLanguages()) {
        const QString locale = code == u"zh-Hans"   ? u"zh_CN"_s
                               : code == u"zh-Hant" ? u"zh_TW"_s
                                                    : code;
        list.append({code, locale});
    }
    return list;
}

std::optional<QString> translation(const Language& language, const QString& english) {
    for (const I18n::Table& table : {desktopTable(language.code), I18n::table(language.code)}) {
        const auto found = table.constFind(english);
        if (found != table.constEnd())
            return *found;
    }
    return std::nullopt;
}

} // namespace wendle::localise
