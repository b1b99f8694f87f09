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

} // namespace

ArchiveText::ArchiveText(const QFont& font)
    : m_font(font) {
    const QFontMetricsF metrics(font);
    // A character the font lacks comes from another font, whose lines may be taller.
    for (char16_t c = 0x20; c < tableEnd; ++c)
        m_advances[c] = metrics.inFont(QChar(c)) ? float(metrics.horizontalAdvance(QChar(c))) : -1;
    m_lineHeight = laidOutHeight(QStringLiteral("X"), font, 1000);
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

int ArchiveText::height(const QString& text, int width) const {
    if (fitsOnOneLine(text, width))
        return m_lineHeight;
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
