#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

namespace wendle {

// The words for keys in the interface language. Every text that names a key takes them from Qt,
// which names keys through its translation context "QShortcut" (QKeySequence's NativeText, the
// key equivalents of menus); this translator sits above Qt's own translation and gives the
// project's word where Qt has none, or another one than the language's keyboards and desktops
// use. QtTexts installs it.
class KeyWords : public QTranslator {
public:
    // Takes the words of a language. Not from within a translation: the interface's table, which
    // gives the space bar's word, is read through a translator of its own.
    void use(const QString& lang) { m_words = wordsOf(lang); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;

    // The word for one of Qt's names of a key or modifier ("Ctrl", "Return", "Meta"), as every
    // key sequence shown now names it.
    static QString word(const char* qtName);

    // The project's words of a language, by Qt's name of the key; where a key is missing, Qt's
    // own word stands.
    static QHash<QString, QString> wordsOf(const QString& lang);

private:
    QHash<QString, QString> m_words;
};

} // namespace wendle
