#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace wendle {

class KeyWords;

// Qt's own texts in the interface language: the entry field's context menu, the standard
// buttons of message boxes, and the names of keys wherever a key sequence is shown. While this
// object lives it keeps Qt's translation for I18n::lang() installed in the application, and
// the project's words for keys (KeyWords) above it.
class QtTexts {
public:
    // folder holds Qt's qtbase_*.qm files (Debian: qt6-translations-l10n).
    explicit QtTexts(QString folder = installedFolder());
    ~QtTexts();
    QtTexts(const QtTexts&) = delete;
    QtTexts& operator=(const QtTexts&) = delete;

    // Installs the translation for the current interface language, and removes the former
    // one. English, and a language Qt has no translation for, leave Qt's English texts.
    void followLanguage();

    // The file of Qt's translation in use; empty when Qt speaks English.
    QString qtFile() const { return m_qtFile; }

    // Where this Qt installation keeps its translations.
    static QString installedFolder();

private:
    void installQtTranslation();
    void removeQtTranslation();

    QString m_folder;
    bool m_followed = false;
    QString m_lang;
    QString m_qtFile;
    std::unique_ptr<QTranslator> m_qt;
    std::unique_ptr<KeyWords> m_keyWords;
};

} // namespace wendle
