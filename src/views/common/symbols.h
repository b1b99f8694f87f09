#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace wendle::symbols {

// The symbol images of the views ("plus", "pin", "pin.fill", "repeat", "checkmark",
// "arrow.up.right.square", "circle", "magnifyingglass", "xmark"): our own drawings, rendered at the
// device's pixel ratio and tinted at draw time.
QPixmap pixmap(const QString& name, qreal size, const QColor& colour, qreal devicePixelRatio);
void paint(QPainter& painter, const QString& name, const QRectF& box, const QColor& colour);

// The box of a symbol of a font size that stands on a text baseline, its middle at the
// height of the middle of capital letters.
QRectF boxOnBaseline(qreal x, qreal baseline, qreal size);
// How far a symbol of a font size reaches above and below its baseline.
qreal ascent(qreal size);
qreal descent(qreal size);

} // namespace wendle::symbols
