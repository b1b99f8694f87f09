#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace wendle {

// The interface language: which of the twelve languages is shown, the lookup of the English
// texts that serve as keys, the locale dates are shown in, and worded task counts.
class I18n {
public:
    using Table = QHash<QString, QString>;

    // The eleven languages with a translation table: "es", "de", "fr", "it", "nl", "pt", "id",
    // "ja", "ko", "zh-Hans", "zh-Hant".
    static QStringList translatedLanguages();

    // One of "en", "es", "de", "fr", "it", "nl", "pt", "id", "ja", "ko", "zh-Hans", "zh-Hant"
    // (or a stored value that is none of them, which reads as English).
    static QString lang();
    static void setLang(const QString& code);

    // The language for the "language" preference; "system" follows the first preferred
    // language of the system.
    static QString resolve(const QString& preference);
    static QString resolve(const QString& preference, const QStringList& preferredLanguages);

    // The ICU/POSIX name of the locale dates are shown in, e.g. "de_DE"; English is "en_GB".
    static QString locale();

    static QString t(const QString& key);
    static QString tasksCount(int count);

    // English key -> translation for a language code, loaded from its embedded translation file
    // on first use; only the languages asked for are ever loaded. Empty for an unknown code.
    static Table table(const QString& code);
};

} // namespace wendle
