#include "views/common/text_field.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace wendle {

bool isTextField(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget);
}

} // namespace wendle
