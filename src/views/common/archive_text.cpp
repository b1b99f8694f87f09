#include "views/common/archive_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace wendle {

namespace {

qreal layOut(QTextLayout& layout, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(qMax(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

int laidOutHeight(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    const qreal y = layOut(layout, width);
    return int(std::ceil(qMax(y, QFontMetricsF(font).height())));
}

// Characters at which the line breaking of Unicode finds no opportunity to break between two
// letters: with only these and single spaces between words, a text breaks at its spaces alone.
bool breaksAtSpacesOnly(QChar c) {
    return c.isLetterOrNumber() || c == u' ' || c == u'.' || c == u',' || c == u';' || c == u':' ||
           c == u'!' || c == u'?' || c == u'\'';
}

} // namespace

ArchiveText::ArchiveText(const QFont& font)
    : m_font(font)
    , m_metrics(font) {
    const QFontMetricsF metrics(font);
    // A character the font lacks comes from another font, whose lines may be taller.
    for (char16_t c = 0x20; c < tableEnd; ++c)
        m_advances[c] = metrics.inFont(QChar(c)) ? float(metrics.horizontalAdvance(QChar(c))) : -1;
    QTextLayout one(QStringLiteral("X"), font);
    m_exactLineHeight = layOut(one, 1000);
    m_lineHeight = int(std::ceil(qMax(m_exactLineHeight, metrics.height())));
    m_baseline = int(std::lround(metrics.ascent()));
}

std::optional<qreal> ArchiveText::summedWidth(const QString& text) const {
    qreal sum = 0;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() >= tableEnd || m_advances[c.unicode()] < 0)
            return std::nullopt;
        sum += m_advances[c.unicode()];
    }
    return sum;
}

bool ArchiveText::fitsOnOneLine(const QString& text, int width) const {
    const std::optional<qreal> sum = summedWidth(text);
    return sum && *sum + measureSlack <= width;
}

// Fills lines piece by piece from the summed advances, as the layout does: a piece ends at a
// space, which hangs at the end of a line, or after a hyphen, where a line may also break. It
// gives up when a piece is wider than a line by itself (it would break anywhere): then only the
// layout can tell. A piece that comes within the slack of the line's end is settled by the shaped
// width of the line it would make.
std::optional<int> ArchiveText::linesAtSpaces(const QString& text, int width) const {
    if (text.isEmpty() || text.front() == u' ' || text.back() == u' ' ||
        text.contains(QLatin1StringView("  ")))
        return std::nullopt;
    const qreal space = m_advances[u' '];
    int lines = 1;
    qreal line = -1; // the width of the pieces on the line so far; -1: none yet
    qreal piece = 0;
    qreal gap = 0; // before the piece: a space, or nothing after a hyphen
    qsizetype lineStart = 0;
    qsizetype pieceStart = 0;
    const auto place = [&](qsizetype pieceEnd) -> bool {
        if (piece + measureSlack > width)
            return false;
        if (line < 0) {
            line = piece;
            return true;
        }
        const qreal joined = line + gap + piece;
        // As the layout tests it: a last glyph reaching beyond its advance counts.
        const auto shaped = [&] {
            return m_metrics.horizontalAdvance(text.mid(lineStart, pieceEnd - lineStart)) +
                   qMax(0.0, -m_metrics.rightBearing(text[pieceEnd - 1]));
        };
        const bool close = std::abs(joined - width) <= measureSlack;
        // Close to the end beside a hyphen, the layout's reckoning is its own.
        if (close && (gap == 0 || text[pieceEnd - 1] == u'-'))
            return false;
        bool fits = joined < width;
        if (close) {
            // The line's words shaped one by one, which costs a look-up each, mostly settle it;
            // the line itself is shaped only when even they come within a pixel of its end.
            const qreal bearing = qMax(0.0, -m_metrics.rightBearing(text[pieceEnd - 1]));
            const qreal words =
                wordsWidth(QStringView(text).sliced(lineStart, pieceEnd - lineStart));
            fits = std::abs(words + bearing - width) > 1 ? words + bearing <= width
                                                         : shaped() <= width;
        }
        if (fits) {
            line = joined;
            return true;
        }
        ++lines;
        line = piece;
        lineStart = pieceStart;
        return true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u < 0x20 || u >= tableEnd || m_advances[u] < 0)
            return std::nullopt;
        if (u == u' ') {
            if (!place(i))
                return std::nullopt;
            piece = 0;
            gap = space;
            pieceStart = i + 1;
            continue;
        }
        if (u == u'-' && i > 0 && i + 1 < text.size() && text[i - 1].isLetter() &&
            text[i + 1].isLetter()) {
            piece += m_advances[u];
            if (!place(i + 1))
                return std::nullopt;
            piece = 0;
            gap = 0;
            pieceStart = i + 1;
            continue;
        }
        if (!breaksAtSpacesOnly(c))
            return std::nullopt;
        piece += m_advances[u];
    }
    if (!place(text.size()))
        return std::nullopt;
    return lines;
}

qreal ArchiveText::wordsWidth(QStringView line) const {
    qreal width = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != u' ')
            continue;
        const QString word = line.sliced(start, i - start).toString();
        auto it = m_wordWidths.constFind(word);
        if (it == m_wordWidths.cend())
            it = m_wordWidths.insert(word, m_metrics.horizontalAdvance(word));
        width += *it + (i < line.size() ? m_advances[u' '] : 0);
        start = i + 1;
    }
    return width;
}

int ArchiveText::height(const QString& text, int width) const {
    if (fitsOnOneLine(text, width))
        return m_lineHeight;
    if (const std::optional<int> lines = linesAtSpaces(text, width))
        return int(std::ceil(*lines * m_exactLineHeight));
    return laidOutHeight(text, m_font, width);
}

void ArchiveText::draw(QPainter& painter, const QString& text, QPointF topLeft, int width,
                       const QFont& font) const {
    if (fitsOnOneLine(text, width)) {
        painter.setFont(font);
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + m_baseline), text);
        return;
    }
    QTextLayout layout(text, font);
    layOut(layout, width);
    layout.draw(&painter, topLeft);
}

} // namespace wendle
