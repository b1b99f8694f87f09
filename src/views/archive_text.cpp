#include "views/archive_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace wendle::archiveText {

namespace {

// Lays the text out in layout and returns its height.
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

} // namespace

int wrappedHeight(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    const qreal y = layOut(layout, width);
    return int(std::ceil(qMax(y, QFontMetricsF(font).height())));
}

void drawWrapped(QPainter& painter, const QString& text, const QFont& font, QPointF topLeft,
                 int width) {
    QTextLayout layout(text, font);
    layOut(layout, width);
    layout.draw(&painter, topLeft);
}

int firstBaseline(const QFont& font) {
    return int(std::lround(QFontMetricsF(font).ascent()));
}

} // namespace wendle::archiveText
