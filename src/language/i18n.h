#pragma once

#include <QString>

namespace wendle {

// The interface language: which of the twelve languages is shown, and the lookup of the
// English texts that serve as keys.
class I18n {
public:
    static QString lang();
    static void setLang(const QString& code);

    static QString t(const QString& key);
};

} // namespace wendle
