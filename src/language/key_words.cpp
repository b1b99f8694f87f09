#include "language/key_words.h"

#include "language/i18n.h"

#include <QCoreApplication>

#include <array>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

struct Override {
    QStringView lang;
    QStringView qtName;
    QStringView word;
};

constexpr std::array<Override, 5> overrides = {{
    // Spanish keyboards and desktops say Ctrl, Mayús, Intro and Supr; Qt has Control,
    // Mayúsculas, Retorno and Suprimir.
    {u"es", u"Ctrl", u"Ctrl"},
    {u"es", u"Shift", u"Mayús"},
    {u"es", u"Return", u"Intro"},
    {u"es", u"Del", u"Supr"},
    // Qt's Japanese misspells it.
    {u"ja", u"Backspace", u"Backspace"},
}};

} // namespace

QHash<QString, QString> KeyWords::wordsOf(const QString& lang) {
    QHash<QString, QString> words{
        // The key the desktops call Super, which Qt names Meta, in every language.
        {u"Meta"_s, u"Super"_s},
        // The space bar as the interface's own table words it, the Shortcuts panel included.
        {u"Space"_s, I18n::table(lang).value(u"Space"_s, u"Space"_s)},
    };
    for (const Override& o : overrides) {
        if (o.lang == lang)
            words.insert(o.qtName.toString(), o.word.toString());
    }
    return words;
}

QString KeyWords::translate(const char* context, const char* sourceText, const char*, int) const {
    if (qstrcmp(context, "QShortcut") != 0 || !sourceText)
        return {};
    return m_words.value(QString::fromLatin1(sourceText));
}

QString KeyWords::word(const char* qtName) {
    // The same word also where no QtTexts has installed the key words, as in a test.
    const QString own = wordsOf(I18n::lang()).value(QString::fromLatin1(qtName));
    return own.isEmpty() ? QCoreApplication::translate("QShortcut", qtName) : own;
}

} // namespace wendle
