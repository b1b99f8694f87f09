#include "views/symbols.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace wendle::symbols {

namespace {

constexpr qreal capMiddle = 0.36; // of the font size, above the baseline

QSvgRenderer* renderer(const QString& name) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto it = renderers.find(name);
    if (it == renderers.end())
        it = renderers.insert(name,
                              std::make_shared<QSvgRenderer>(u":/icons/"_s + name + u".svg"_s));
    return it->get();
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
        renderer(name)->render(&p, QRectF(0, 0, pixels, pixels));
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
