#include "views/common/accessible_factory.h"

#include <QHash>

namespace wendle {

namespace {

QHash<QString, AccessibleMaker>& makers() {
    static QHash<QString, AccessibleMaker> table;
    return table;
}

// Qt asks with the name of each class of the object, from its own up to QObject.
QAccessibleInterface* makeAccessible(const QString& className, QObject* object) {
    const AccessibleMaker make = makers().value(className);
    return make && object ? make(object) : nullptr;
}

} // namespace

void registerAccessible(const QMetaObject& type, AccessibleMaker make) {
    if (makers().isEmpty())
        QAccessible::installFactory(makeAccessible);
    makers().insert(QString::fromLatin1(type.className()), make);
}

} // namespace wendle
