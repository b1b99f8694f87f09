#pragma once

#include <QKeySequence>
#include <QString>

namespace wendle {

// Keys as every text of the interface names them: in Qt's words for keys in the interface
// language, with the project's own where Qt has none (language/key_words.h). The menus' key
// equivalents come from the same words. Never for what is stored or sent to the desktop, which
// takes the portable form.
inline QString keyName(const QKeySequence& keys) {
    return keys.toString(QKeySequence::NativeText);
}

} // namespace wendle
