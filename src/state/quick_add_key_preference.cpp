#include "state/quick_add_key_preference.h"

#include "state/preferences.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace wendle::preferences {

namespace {
const QString noKey = u"none"_s;
}

QKeySequence defaultQuickAddKey() {
    return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T);
}

QKeySequence readQuickAddKey(const QSettings& settings) {
    const QString text = readString(settings, quickAddKey, {}).trimmed();
    if (text.compare(noKey, Qt::CaseInsensitive) == 0)
        return {};
    const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (key.isEmpty() || key[0].key() == Qt::Key_unknown)
        return defaultQuickAddKey();
    return QKeySequence(key[0]);
}

void writeQuickAddKey(QSettings& settings, const QKeySequence& key) {
    settings.setValue(quickAddKey, key.isEmpty()
                                       ? noKey
                                       : QKeySequence(key[0]).toString(QKeySequence::PortableText));
    settings.sync();
}

} // namespace wendle::preferences
