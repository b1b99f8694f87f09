#include "language/i18n.h"

namespace wendle {

namespace {
QString& currentLang() {
    static QString lang = QStringLiteral("en");
    return lang;
}
} // namespace

QString I18n::lang() { return currentLang(); }

void I18n::setLang(const QString& code) { currentLang() = code; }

QString I18n::t(const QString& key) { return key; }

} // namespace wendle
