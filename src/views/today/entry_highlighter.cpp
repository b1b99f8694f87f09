#include "views/today/entry_highlighter.h"

#include "language/date_token.h"
#include "views/common/view_colours.h"
#include "views/today/entry_colouring.h"

#include <QTextCharFormat>

namespace wendle {

EntryHighlighter::EntryHighlighter(QTextDocument* document, const QWidget* field,
                                   std::function<QDateTime()> now)
    : QSyntaxHighlighter(document)
    , m_field(field)
    , m_now(std::move(now)) {}

void EntryHighlighter::highlightBlock(const QString& text) {
    QTextCharFormat secondary;
    secondary.setForeground(toneColour(m_field, Tone::secondary));
    QTextCharFormat note = secondary;
    note.setFontItalic(true);
    QTextCharFormat accent;
    accent.setForeground(toneColour(m_field, Tone::accent));

    const QDateTime now = m_now();
    const auto namesDay = [&now](QStringView token) {
        return parseDateToken(token.toString(), now).has_value();
    };

    // A pasted line or paragraph separator ends a line inside the block too.
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != QChar::LineSeparator &&
               text[end] != QChar::ParagraphSeparator)
            ++end;
        const QStringView line = QStringView(text).sliced(start, end - start);
        for (const EntrySpan& span : colourEntryLine(line, namesDay)) {
            const QTextCharFormat& format = span.kind == EntrySpan::Kind::accent      ? accent
                                            : span.kind == EntrySpan::Kind::secondary ? secondary
                                                                                      : note;
            setFormat(int(start) + span.start, span.length, format);
        }
        start = end + 1;
    }
}

} // namespace wendle
