#include "views/common/symbols.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

constexpr qreal margin = 4; // around the symbol's box, to catch ink outside it
constexpr qreal side = 24;  // one unit of each drawing per logical pixel
const QColor tint(40, 90, 200);

// The symbol painted at (margin, margin) on a transparent image of the given pixel ratio.
QImage painted(const QString& name, qreal dpr) {
    const int pixels = int(std::ceil((side + 2 * margin) * dpr));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    symbols::paint(p, name, QRectF(margin, margin, side, side), tint);
    return image;
}

// Device pixels at least half covered, and how many of those are fully covered.
QRect inkBounds(const QImage& image, int* opaque = nullptr, bool* tintedRight = nullptr) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() >= 128)
                bounds |= QRect(x, y, 1, 1);
            if (c.alpha() == 255) {
                if (opaque)
                    ++*opaque;
                if (tintedRight && c.rgb() != tint.rgb())
                    *tintedRight = false;
            }
        }
    return bounds;
}

} // namespace

class SymbolsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldDrawEachSymbolInItsPlaceAtEveryRatio_data();
    void shouldDrawEachSymbolInItsPlaceAtEveryRatio();
    void shouldFillTheFilledPin();
};

void SymbolsTest::shouldDrawEachSymbolInItsPlaceAtEveryRatio_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("dpr");
    // The outer edge of each drawing's strokes, in its own 24-unit square.
    QTest::addColumn<QRectF>("ink");
    const struct {
        QString name;
        QRectF ink;
    } symbols[] = {
        {u"plus"_s, QRectF(QPointF(3.2, 3.2), QPointF(20.8, 20.8))},
        {u"checkmark"_s, QRectF(QPointF(3.4, 5.0), QPointF(20.8, 19.1))},
        {u"circle"_s, QRectF(QPointF(2.4, 2.4), QPointF(21.6, 21.6))},
        {u"magnifyingglass"_s, QRectF(QPointF(3.05, 3.05), QPointF(21.4, 21.4))},
        {u"arrow.up.right.square"_s, QRectF(QPointF(2.65, 2.65), QPointF(21.35, 21.35))},
        {u"pin"_s, QRectF(QPointF(5.1, 2.1), QPointF(18.9, 21.9))},
        {u"pin.fill"_s, QRectF(QPointF(5.1, 2.1), QPointF(18.9, 21.9))},
        {u"repeat"_s, QRectF(QPointF(3.35, 2.85), QPointF(20.65, 21.15))},
    };
    for (const auto& symbol : symbols)
        for (qreal dpr : {1.0, 1.5, 2.0})
            QTest::addRow("%s %gx", qPrintable(symbol.name), dpr)
                << symbol.name << dpr << symbol.ink;
}

void SymbolsTest::shouldDrawEachSymbolInItsPlaceAtEveryRatio() {
    QFETCH(QString, name);
    QFETCH(qreal, dpr);
    QFETCH(QRectF, ink);

    int opaque = 0;
    bool tintedRight = true;
    const QRect bounds = inkBounds(painted(name, dpr), &opaque, &tintedRight);
    const QRectF expected = ink.translated(margin, margin);
    const auto near = [dpr](qreal pixels, qreal units) {
        return std::abs(pixels - units * dpr) <= 1;
    };
    QVERIFY2(near(bounds.left(), expected.left()) && near(bounds.top(), expected.top()) &&
                 near(bounds.right() + 1, expected.right()) &&
                 near(bounds.bottom() + 1, expected.bottom()),
             qPrintable(u"ink at %1,%2 %3x%4 device pixels"_s.arg(bounds.x())
                            .arg(bounds.y())
                            .arg(bounds.width())
                            .arg(bounds.height())));
    // Strokes a device pixel wide or more have a solid middle, all in the tint.
    QVERIFY(opaque > 0);
    QVERIFY(tintedRight);
}

void SymbolsTest::shouldFillTheFilledPin() {
    int outline = 0;
    int filled = 0;
    inkBounds(painted(u"pin"_s, 1), &outline);
    inkBounds(painted(u"pin.fill"_s, 1), &filled);
    QVERIFY2(filled > 2 * outline, qPrintable(u"%1 against %2"_s.arg(filled).arg(outline)));
}

QTEST_MAIN(SymbolsTest)
#include "tst_symbols.moc"
