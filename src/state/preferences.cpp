#include "state/preferences.h"

#include <QFileInfo>
#include <QSettings>

namespace wendle::preferences {

QString readString(const QSettings& settings, QLatin1StringView key, const QString& fallback) {
    const QVariant value = settings.value(key);
    if (value.metaType().id() != QMetaType::QString)
        return fallback;
    return value.toString();
}

void copyFormerSuite(QSettings& standard, const QSettings& former) {
    if (standard.value(migratedFromPlume).toBool())
        return;
    if (!QFileInfo::exists(former.fileName()))
        return;
    for (QLatin1StringView key : {fontDesign, textSize, language, paperTone, windowFrame}) {
        if (standard.contains(key))
            continue;
        const QVariant value = former.value(key);
        if (value.isValid())
            standard.setValue(key, value);
    }
    standard.setValue(migratedFromPlume, true);
    standard.sync();
}

} // namespace wendle::preferences
