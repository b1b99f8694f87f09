#include "app/tray_icon_image.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace wendle::tray_icon {

namespace {

QPainterPath roundedSquare(const QRectF& box, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

// The digits as large as the badge allows, narrowed rather than cut when they are too wide.
void drawCount(QPainter& p, const QRectF& box, int count) {
    const QString text = count > 99 ? u"99+"_s : QString::number(count);
    QFont font;
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setPixelSize(std::max(6, qRound(box.height())));
    // Digits stand about three quarters of the em high; grow them to the box's height.
    const qreal digitHeight = QFontMetricsF(font).tightBoundingRect(u"0"_s).height();
    if (digitHeight > 0)
        font.setPixelSize(std::max(6, int(box.height() * box.height() / digitHeight)));
    QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    // Narrowed a little they still read; beyond that they get smaller instead.
    constexpr qreal leastSqueeze = 0.8;
    if (box.width() < ink.width() * leastSqueeze) {
        font.setPixelSize(
            std::max(6, int(font.pixelSize() * box.width() / (ink.width() * leastSqueeze))));
        ink = QFontMetricsF(font).tightBoundingRect(text);
    }
    const qreal squeeze = std::min(1.0, box.width() / ink.width());
    p.setFont(font);
    p.setPen(tray_icon::ink);
    p.save();
    p.translate(box.center());
    p.scale(squeeze, 1.0);
    // Centre the digits' own outline, not the line box with its room for descenders.
    p.drawText(-ink.center(), text);
    p.restore();
}

void drawTick(QPainter& p, const QRectF& box) {
    QPainterPath path;
    path.moveTo(box.left() + box.width() * 0.12, box.top() + box.height() * 0.55);
    path.lineTo(box.left() + box.width() * 0.40, box.top() + box.height() * 0.82);
    path.lineTo(box.left() + box.width() * 0.88, box.top() + box.height() * 0.20);
    QPen pen(tray_icon::tick, std::max(1.5, box.width() * 0.2));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.strokePath(path, pen);
}

} // namespace

QImage draw(int side, int count) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Whole pixels for the rim, so that its outer row is fully covered at every size.
    const int rimWidth = std::max(2, qRound(side / 12.0));
    const QRectF outer(0, 0, side, side);
    const qreal radius = side * 0.22;
    p.fillPath(roundedSquare(outer, radius), rim);
    const QRectF inner = outer.adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth);
    p.fillPath(roundedSquare(inner, std::max(0.0, radius - rimWidth)), paper);
    const qreal pad = std::max(1.0, side / 16.0);
    const QRectF content = inner.adjusted(pad, pad, -pad, -pad);
    if (count > 0)
        drawCount(p, content, count);
    else
        drawTick(p, content);
    return image;
}

} // namespace wendle::tray_icon

namespace wendle {

QIcon trayIconImage(int count) {
    QIcon icon;
    for (int side : tray_icon::sides)
        icon.addPixmap(QPixmap::fromImage(tray_icon::draw(side, count)));
    return icon;
}

} // namespace wendle
