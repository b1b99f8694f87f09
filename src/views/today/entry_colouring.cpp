#include "views/today/entry_colouring.h"

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

using Kind = EntrySpan::Kind;

// Colours the trailing markers leftwards from position from; stops at any other word and
// at the first word of the line.
void walkMarkers(QStringView line, qsizetype from, QList<EntrySpan>& spans) {
    qsizetype p = from;
    while (true) {
        qsizetype end = p;
        while (end > 0 && line[end - 1] == u' ')
            --end;
        const qsizetype start = end > 0 ? line.lastIndexOf(u' ', end - 1) + 1 : 0;
        if (start == end || start == 0)
            return;
        const QStringView word = line.sliced(start, end - start);
        if (word == u"!")
            spans.append({int(start), int(end - start), Kind::accent});
        else if (word == u"*" || word == u"*w")
            spans.append({int(start), int(end - start), Kind::secondary});
        else
            return;
        p = start;
    }
}

} // namespace

QList<EntrySpan> colourEntryLine(QStringView line,
                                 const std::function<bool(QStringView token)>& namesDay) {
    QList<EntrySpan> spans;
    const qsizetype length = line.size();
    if (length == 0)
        return spans;
    if (line.front() == u' ' || line.front() == u'\t') {
        spans.append({0, int(length), Kind::secondaryItalic});
        return spans;
    }

    const qsizetype note = line.indexOf(u" //");
    const qsizetype taskEnd = note >= 0 ? note : length;
    qsizetype walkFrom = length;

    if (taskEnd >= 2) {
        const qsizetype token = line.lastIndexOf(u" >", taskEnd - 2);
        if (token >= 0 && namesDay(line.sliced(token + 2, taskEnd - token - 2))) {
            spans.append({int(token), int(taskEnd - token), Kind::secondary});
            walkFrom = token;
        }
    }
    if (note >= 0) {
        spans.append({int(note), int(length - note), Kind::secondaryItalic});
        walkFrom = note;
    } else if (length >= 2 && line.endsWith(u" /")) {
        spans.append({int(length - 2), 2, Kind::secondaryItalic});
        walkFrom = length - 2;
    }
    walkMarkers(line, walkFrom, spans);
    return spans;
}

} // namespace wendle
