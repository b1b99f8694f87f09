#pragma once

#include <QList>
#include <QStringView>

#include <functional>

namespace wendle {

// How the entry field colours the entry syntax of one line while the user types: an indented
// line is a note; " //" starts notes; a trailing " >" token that names a day, and the trailing
// " !", " *" and " *w" markers, are set apart. The first word of a line is never a marker.
struct EntrySpan {
    enum class Kind { secondary, secondaryItalic, accent };
    int start = 0;
    int length = 0;
    Kind kind = Kind::secondary;

    friend bool operator==(const EntrySpan&, const EntrySpan&) = default;
};

// namesDay answers whether the text after " >" is a date token that names a day.
QList<EntrySpan> colourEntryLine(QStringView line,
                                 const std::function<bool(QStringView token)>& namesDay);

} // namespace wendle
