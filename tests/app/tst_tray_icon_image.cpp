#include "app/tray_icon_image.h"

#include <QHash>
#include <QPixmap>
#include <QTest>

#include <cmath>

using namespace wendle;

// The count must read on any panel, light or dark, whatever the desktop reports: measured as
// WCAG contrast ratios on the pixels the tray shows, at the sizes trays use and at 2x.
namespace {

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QColor c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const QColor lightPanel(0xDC, 0xDA, 0xD5);
const QColor darkPanel(0x2B, 0x2B, 0x2B);

QImage shown(int side, qreal scale, int count) {
    const QPixmap pixmap = trayIconImage(count).pixmap(QSize(side, side), scale);
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The first fully opaque pixel met from each side along every row and column: what the panel
// touches once the antialiased fringe is past.
QList<QColor> edgePixels(const QImage& image) {
    QList<QColor> edge;
    const int w = image.width();
    const int h = image.height();
    const auto scan = [&](int x, int y, int dx, int dy) {
        for (; x >= 0 && y >= 0 && x < w && y < h; x += dx, y += dy) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255) {
                edge.append(c);
                return;
            }
        }
    };
    for (int y = 0; y < h; ++y) {
        scan(0, y, 1, 0);
        scan(w - 1, y, -1, 0);
    }
    for (int x = 0; x < w; ++x) {
        scan(x, 0, 0, 1);
        scan(x, h - 1, 0, -1);
    }
    return edge;
}

// The commonest opaque colour in the middle half: the badge the digits stand on.
QColor badgeBackground(const QImage& image) {
    QHash<QRgb, int> seen;
    const int w = image.width();
    const int h = image.height();
    for (int y = h / 4; y < h - h / 4; ++y) {
        for (int x = w / 4; x < w - w / 4; ++x) {
            if (qAlpha(image.pixel(x, y)) == 255)
                ++seen[image.pixel(x, y)];
        }
    }
    QRgb best = 0;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        if (!seen.contains(best) || it.value() > seen.value(best))
            best = it.key();
    }
    return QColor::fromRgba(best);
}

} // namespace

class TrayIconImageTest : public QObject {
    Q_OBJECT

    static void sizesAndCounts(std::initializer_list<int> counts) {
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("count");
        for (int side : {16, 22, 24, 32}) {
            for (qreal scale : {1.0, 2.0}) {
                for (int count : counts)
                    QTest::addRow("%d px at %gx, %d", side, scale, count) << side << scale << count;
            }
        }
    }

private Q_SLOTS:
    void shouldStandOutOnLightAndDarkPanels_data() { sizesAndCounts({0, 1, 8, 12, 47, 99, 100}); }

    void shouldStandOutOnLightAndDarkPanels() {
        QFETCH(int, side);
        QFETCH(qreal, scale);
        QFETCH(int, count);
        const QImage image = shown(side, scale, count);
        // Drawn at the size asked for, not scaled from another.
        QCOMPARE(image.size(), QSize(side, side) * scale);

        const QList<QColor> edge = edgePixels(image);
        QCOMPARE(edge.size(), 4 * image.width());
        for (const QColor& panel : {lightPanel, darkPanel}) {
            double least = 21;
            for (const QColor& c : edge)
                least = std::min(least, contrast(c, panel));
            QVERIFY2(least >= 3.0, qPrintable(QStringLiteral("edge %1:1 against %2")
                                                  .arg(least, 0, 'f', 2)
                                                  .arg(panel.name())));
        }
    }

    void shouldDrawTheDigitsInStrongInkOnTheirOwnBadge_data() {
        sizesAndCounts({1, 8, 12, 47, 99, 100});
    }

    void shouldDrawTheDigitsInStrongInkOnTheirOwnBadge() {
        QFETCH(int, side);
        QFETCH(qreal, scale);
        QFETCH(int, count);
        const QImage image = shown(side, scale, count);
        const QColor background = badgeBackground(image);
        // Strokes that reach full ink, not a grey antialiased smear: a few pixels per
        // character for every 16 pixels of side.
        const int characters = count > 99 ? 3 : int(QString::number(count).size());
        const int wanted = characters * 3 * image.width() / 16;
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() == 255 && contrast(c, background) >= 4.5)
                    ++inked;
            }
        }
        QVERIFY2(
            inked >= wanted,
            qPrintable(
                QStringLiteral("%1 pixels at 4.5:1 or more, %2 wanted").arg(inked).arg(wanted)));
        // The rim counts as ink against the paper only where it is darker; it is not.
        QVERIFY(contrast(tray_icon::rim, background) < 4.5);
    }

    void shouldShowTheCountItHolds() {
        // Each count has an image of its own; the same count draws the same pixels.
        QCOMPARE(shown(22, 1, 6), shown(22, 1, 6));
        QVERIFY(shown(22, 1, 6) != shown(22, 1, 7));
        QVERIFY(shown(22, 1, 0) != shown(22, 1, 1));
    }
};

QTEST_MAIN(TrayIconImageTest)
#include "tst_tray_icon_image.moc"
