#include "views/common/symbols.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace wendle::symbols {

namespace {

constexpr qreal capMiddle = 0.36; // of the font size, above the baseline
constexpr qreal drawingSize = 24; // each drawing fills a square of this many units

void stroke(QPainter& p, const QPainterPath& path, qreal width, Qt::PenCapStyle cap = Qt::FlatCap,
            Qt::PenJoinStyle join = Qt::MiterJoin) {
    p.strokePath(path, QPen(Qt::black, width, Qt::SolidLine, cap, join));
}

QPainterPath circleAt(qreal x, qreal y, qreal radius) {
    QPainterPath path;
    path.addEllipse(QPointF(x, y), radius, radius);
    return path;
}

void plus(QPainter& p) {
    QPainterPath path;
    path.moveTo(12, 4.5);
    path.lineTo(12, 19.5);
    path.moveTo(4.5, 12);
    path.lineTo(19.5, 12);
    stroke(p, path, 2.6, Qt::RoundCap);
}

void checkmark(QPainter& p) {
    QPainterPath path;
    path.moveTo(5, 12.8);
    path.lineTo(9.6, 17.5);
    path.lineTo(19.2, 6.6);
    stroke(p, path, 3.2, Qt::RoundCap, Qt::RoundJoin);
}

void circle(QPainter& p) {
    stroke(p, circleAt(12, 12, 8.2), 2.8);
}

void magnifyingGlass(QPainter& p) {
    stroke(p, circleAt(10.5, 10.5, 6.3), 2.3);
    QPainterPath handle;
    handle.moveTo(15.2, 15.2);
    handle.lineTo(20, 20);
    stroke(p, handle, 2.8, Qt::RoundCap);
}

void arrowUpRightSquare(QPainter& p) {
    QPainterPath square;
    square.addRoundedRect(QRectF(3.6, 3.6, 16.8, 16.8), 4.2, 4.2);
    stroke(p, square, 1.9);
    QPainterPath arrow;
    arrow.moveTo(9, 15);
    arrow.lineTo(15, 9);
    arrow.moveTo(10.4, 9);
    arrow.lineTo(15, 9);
    arrow.lineTo(15, 13.6);
    stroke(p, arrow, 1.9, Qt::RoundCap, Qt::RoundJoin);
}

// A head with rounded top corners on a flared foot, and the needle below it.
void pin(QPainter& p, bool filled) {
    QPainterPath head;
    head.moveTo(9.6, 3);
    head.lineTo(14.4, 3);
    head.arcTo(QRectF(13.4, 3, 2, 2), 90, -90);
    head.lineTo(15.4, 9.2);
    head.lineTo(18, 12.6);
    head.lineTo(18, 14);
    head.lineTo(6, 14);
    head.lineTo(6, 12.6);
    head.lineTo(8.6, 9.2);
    head.lineTo(8.6, 4);
    head.arcTo(QRectF(8.6, 3, 2, 2), 180, -90);
    head.closeSubpath();
    if (filled)
        p.fillPath(head, Qt::black);
    stroke(p, head, 1.8, Qt::FlatCap, Qt::RoundJoin);
    QPainterPath needle;
    needle.moveTo(12, 14.5);
    needle.lineTo(12, 21);
    stroke(p, needle, 1.8, Qt::RoundCap);
}

// Two arrows chasing each other round a rounded loop.
void repeat(QPainter& p) {
    QPainterPath path;
    path.moveTo(4.5, 11.5);
    path.lineTo(4.5, 10);
    path.arcTo(QRectF(4.5, 7, 6, 6), 180, -90);
    path.lineTo(18, 7);
    path.moveTo(15, 4);
    path.lineTo(18, 7);
    path.lineTo(15, 10);
    path.moveTo(19.5, 12.5);
    path.lineTo(19.5, 14);
    path.arcTo(QRectF(13.5, 11, 6, 6), 0, -90);
    path.lineTo(6, 17);
    path.moveTo(9, 14);
    path.lineTo(6, 17);
    path.lineTo(9, 20);
    stroke(p, path, 2.3, Qt::RoundCap, Qt::RoundJoin);
}

void xmark(QPainter& p) {
    QPainterPath path;
    path.moveTo(6, 6);
    path.lineTo(18, 18);
    path.moveTo(18, 6);
    path.lineTo(6, 18);
    stroke(p, path, 2.6, Qt::RoundCap);
}

// Draws in black on the drawing's square; an unknown name draws nothing.
void draw(QPainter& p, const QString& name) {
    if (name == u"plus")
        plus(p);
    else if (name == u"checkmark")
        checkmark(p);
    else if (name == u"circle")
        circle(p);
    else if (name == u"magnifyingglass")
        magnifyingGlass(p);
    else if (name == u"arrow.up.right.square")
        arrowUpRightSquare(p);
    else if (name == u"pin")
        pin(p, false);
    else if (name == u"pin.fill")
        pin(p, true);
    else if (name == u"repeat")
        repeat(p);
    else if (name == u"xmark")
        xmark(p);
}

} // namespace

QPixmap pixmap(const QString& name, qreal size, const QColor& colour, qreal devicePixelRatio) {
    const int pixels = qMax(1, int(std::ceil(size * devicePixelRatio)));
    const QString key = name + u'|' + QString::number(pixels) + u'|' +
                        QString::number(colour.rgba(), 16) + u'|' +
                        QString::number(devicePixelRatio);
    static QHash<QString, QPixmap> cache;
    if (const auto it = cache.constFind(key); it != cache.cend())
        return *it;
    if (cache.size() > 512)
        cache.clear();

    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(pixels / drawingSize, pixels / drawingSize);
        draw(p, name);
        p.resetTransform();
        // Tinting the finished mask keeps overlapping strokes from adding up.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), colour);
    }
    QPixmap result = QPixmap::fromImage(std::move(image));
    result.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, result);
    return result;
}

void paint(QPainter& painter, const QString& name, const QRectF& box, const QColor& colour) {
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap image = pixmap(name, box.width(), colour, dpr);
    // Whole device pixels keep the drawing crisp.
    const QPointF corner(std::round(box.x() * dpr) / dpr, std::round(box.y() * dpr) / dpr);
    painter.drawPixmap(QRectF(corner, box.size()), image,
                       QRectF(QPointF(0, 0), QSizeF(image.size())));
}

QRectF boxOnBaseline(qreal x, qreal baseline, qreal size) {
    return QRectF(x, baseline - ascent(size), size, size);
}

qreal ascent(qreal size) {
    return size * (capMiddle + 0.5);
}
qreal descent(qreal size) {
    return size * (0.5 - capMiddle);
}

} // namespace wendle::symbols
