#include "language/table_file.h"

#include <QTranslator>

using namespace Qt::StringLiterals;

namespace wendle {

I18n::Table readTable(const QString& code, const char* context, std::span<const char* const> keys) {
    QString file = u":/i18n/wendle_"_s + code;
    file.replace(u'-', u'_');
    I18n::Table table;
    QTranslator translator;
    if (!translator.load(file + u".qm"_s))
        return table;
    for (const char* key : keys) {
        const QString text = translator.translate(context, key);
        if (!text.isEmpty())
            table.insert(QString::fromUtf8(key), text);
    }
    return table;
}

} // namespace wendle
