#include "language/i18n.h"

#include "language/keys.h"
#include "language/table_file.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

QString& currentLang() {
    static QString lang = u"en"_s;
    return lang;
}

struct Language {
    QStringView code;
    QStringView locale;
};

constexpr std::array<Language, 11> languages = {{
    {u"es", u"es_ES"},
    {u"de", u"de_DE"},
    {u"fr", u"fr_FR"},
    {u"it", u"it_IT"},
    {u"nl", u"nl_NL"},
    {u"pt", u"pt_BR"},
    {u"id", u"id_ID"},
    {u"ja", u"ja_JP"},
    {u"ko", u"ko_KR"},
    {u"zh-Hans", u"zh_CN"},
    {u"zh-Hant", u"zh_TW"},
}};

} // namespace

QStringList I18n::translatedLanguages() {
    QStringList codes;
    for (const Language& language : languages)
        codes.append(language.code.toString());
    return codes;
}

QString I18n::lang() {
    return currentLang();
}

void I18n::setLang(const QString& code) {
    currentLang() = code;
}

QString I18n::resolve(const QString& preference) {
    return resolve(preference, QLocale::system().uiLanguages());
}

QString I18n::resolve(const QString& preference, const QStringList& preferredLanguages) {
    if (preference != u"system")
        return preference;
    const QString first = preferredLanguages.isEmpty() ? u"en"_s : preferredLanguages.first();
    static constexpr std::array<std::pair<QStringView, QStringView>, 13> prefixes = {{
        {u"es", u"es"},
        {u"de", u"de"},
        {u"fr", u"fr"},
        {u"it", u"it"},
        {u"nl", u"nl"},
        {u"pt", u"pt"},
        {u"id", u"id"},
        {u"ja", u"ja"},
        {u"ko", u"ko"},
        {u"zh-Hant", u"zh-Hant"},
        {u"zh-TW", u"zh-Hant"},
        {u"zh-HK", u"zh-Hant"},
        {u"zh", u"zh-Hans"},
    }};
    for (const auto& [prefix, code] : prefixes) {
        if (first.startsWith(prefix))
            return code.toString();
    }
    return u"en"_s;
}

QString I18n::locale() {
    const QString code = lang();
    for (const Language& language : languages) {
        if (language.code == code)
            return language.locale.toString();
    }
    return u"en_GB"_s;
}

QString I18n::t(const QString& key) {
    const QString code = lang();
    if (code == u"en")
        return key;
    return table(code).value(key, key);
}

QString I18n::tasksCount(int count) {
    struct Words {
        QStringView code;
        QStringView one;
        QStringView other;
    };
    // An empty singular means the count is always written with the other word.
    static constexpr std::array<Words, 11> words = {{
        {u"ja", u"", u"件"},
        {u"ko", u"", u"개"},
        {u"zh-Hans", u"", u"项"},
        {u"zh-Hant", u"", u"項"},
        {u"es", u" tarea", u" tareas"},
        {u"de", u" Aufgabe", u" Aufgaben"},
        {u"fr", u" tâche", u" tâches"},
        {u"it", u" attività", u" attività"},
        {u"nl", u" taak", u" taken"},
        {u"pt", u" tarefa", u" tarefas"},
        {u"id", u"", u" tugas"},
    }};
    const QString number = QString::number(count);
    const QString code = lang();
    for (const Words& w : words) {
        if (w.code == code)
            return number + (count == 1 && !w.one.isEmpty() ? w.one : w.other);
    }
    return number + (count == 1 ? u" task"_s : u" tasks"_s);
}

I18n::Table I18n::table(const QString& code) {
    static QHash<QString, Table> loaded;
    const auto found = loaded.constFind(code);
    if (found != loaded.constEnd())
        return *found;
    const bool known = std::any_of(languages.begin(), languages.end(),
                                   [&](const Language& l) { return l.code == code; });
    if (!known)
        return {};
    return *loaded.insert(code, readTable(code, translationContext, translationKeys()));
}

} // namespace wendle
