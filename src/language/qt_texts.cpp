#include "language/qt_texts.h"

#include "language/i18n.h"
#include "language/key_words.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

// Qt's translation for a locale: the one of its region where Qt has one (Brazilian Portuguese,
// the two Chinese scripts), else that of its language. Empty for English and for a language Qt
// has no translation for (Indonesian).
QString qtFileFor(const QDir& folder, const QString& locale) {
    const QString language = locale.section(u'_', 0, 0);
    if (language == u"en")
        return {};
    for (const QString& name : {locale, language}) {
        const QString file = u"qtbase_"_s + name + u".qm"_s;
        if (folder.exists(file))
            return folder.filePath(file);
    }
    return {};
}

} // namespace

QtTexts::QtTexts(QString folder)
    : m_folder(std::move(folder))
    , m_keyWords(std::make_unique<KeyWords>()) {}

QtTexts::~QtTexts() {
    QCoreApplication::removeTranslator(m_keyWords.get());
    removeQtTranslation();
}

QString QtTexts::installedFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void QtTexts::followLanguage() {
    const QString lang = I18n::lang();
    if (m_followed && lang == m_lang)
        return;
    m_followed = true;
    m_lang = lang;
    QCoreApplication::removeTranslator(m_keyWords.get());
    removeQtTranslation();
    installQtTranslation();
    // Above Qt's translation: the last installed is asked first.
    m_keyWords->use(lang);
    QCoreApplication::installTranslator(m_keyWords.get());
}

void QtTexts::installQtTranslation() {
    const QDir folder(m_folder);
    const QString locale = I18n::locale();
    const QString path = qtFileFor(folder, locale);
    if (path.isEmpty()) {
        // A language Qt has no translation for stays English quietly; none at all means the
        // translations are not installed.
        if (!locale.startsWith(u"en_") && folder.entryList({u"qtbase_*.qm"_s}).isEmpty())
            qWarning("wendle: Qt's own texts stay English: no translations of Qt in %s "
                     "(Debian package qt6-translations-l10n)",
                     qUtf8Printable(m_folder));
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path)) {
        qWarning("wendle: Qt's own texts stay English: %s cannot be read", qUtf8Printable(path));
        return;
    }
    if (!QCoreApplication::installTranslator(translator.get()))
        return;
    m_qt = std::move(translator);
    m_qtFile = path;
}

void QtTexts::removeQtTranslation() {
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    m_qt.reset();
    m_qtFile.clear();
}

} // namespace wendle
