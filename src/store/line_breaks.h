#pragma once

#include <QChar>
#include <QStringView>

#include <algorithm>

namespace wendle {

// Every character that ends a line of entry text: a paste is split at each of them.
inline bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

inline bool containsLineBreak(QStringView text) {
    return std::any_of(text.cbegin(), text.cend(), isLineBreak);
}

} // namespace wendle
