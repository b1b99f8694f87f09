#include "app/tray_icon_image.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

QPixmap draw(int side, int count, bool lightInk) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor ink = lightInk ? QColor(255, 255, 255, 235) : QColor(0, 0, 0, 220);
    const qreal stroke = std::max(1.0, side / 14.0);
    const qreal inset = side * 0.08 + stroke / 2;
    p.setPen(QPen(ink, stroke));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(inset, inset, side - 2 * inset, side - 2 * inset));
    if (count <= 0)
        return pixmap;
    const QString text = count > 99 ? u"99+"_s : QString::number(count);
    QFont font;
    font.setBold(true);
    const qreal share = text.size() == 1 ? 0.62 : text.size() == 2 ? 0.5 : 0.36;
    font.setPixelSize(std::max(6, int(side * share)));
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, text);
    return pixmap;
}

} // namespace

QIcon trayIconImage(int count, bool lightInk) {
    QIcon icon;
    for (int side : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(draw(side, count, lightInk));
    return icon;
}

} // namespace wendle
