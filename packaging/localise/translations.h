#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace wendle::localise {

// The translations of one language as the shipped files need them.
struct Language {
    QString code;   // the interface's code, "zh-Hant"
    QString locale; // how desktop entries and AppStream name it, "zh_TW"
};

// The eleven translated languages, with the locale their texts go under in the shipped files.
// Portuguese goes under "pt": the interface shows its Brazilian texts in Portugal too.
QList<Language> languages();

// The translation of an English text of the shipped files in a language: from the desktop
// texts, else from the interface's own texts (the "New Task" action, the comment). Nothing
// when the language's table holds no translation of it.
std::optional<QString> translation(const Language& language, const QString& english);

// Collects what could not be translated, so that the build can name all of it at once.
struct Problems {
    QStringList list;
    void add(const QString& problem) { list.append(problem); }
    bool any() const { return !list.isEmpty(); }
};

} // namespace wendle::localise
