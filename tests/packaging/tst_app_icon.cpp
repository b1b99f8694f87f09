// The application icon: the PNG sizes in the resource the window and the tray load, which are
// the files installed into the icon theme and must still be renderings of the scalable SVG.
#include "app/app_icon.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

const QString svgPath = u"%1/packaging/%2.svg"_s.arg(QStringLiteral(WENDLE_SOURCE_DIR),
                                                     QStringLiteral(WENDLE_DESKTOP_ID));

QString resourcePath(int size) {
    return u":/icons/%1x%1/%2.png"_s.arg(size).arg(QStringLiteral(WENDLE_DESKTOP_ID));
}

QImage render(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Share of pixels in which some channel differs by more than a quarter of its range.
double differingShare(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int most = std::max(
                {std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                 std::abs(qBlue(pa[x]) - qBlue(pb[x])), std::abs(qAlpha(pa[x]) - qAlpha(pb[x]))});
            differing += most > 64 ? 1 : 0;
        }
    }
    return double(differing) / (a.width() * a.height());
}

QStringList loadedPlugins() {
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/") || line.contains("/iconengines/"))
            found.append(QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1)));
    found.removeDuplicates();
    return found;
}

} // namespace

class TestAppIcon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void appIconHasEverySizeAndLoadsNoPlugin() {
        const QIcon icon = wendle::appIcon();
        const QList<QSize> sizes{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
        QCOMPARE(icon.availableSizes(), sizes);
        for (const QSize size : sizes + QList<QSize>{{24, 24}, {512, 512}}) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), size.boundedTo(QSize(256, 256)));
            QVERIFY(image.hasAlphaChannel());
            QVERIFY(image.pixelColor(image.width() / 2, image.height() / 2).alpha() > 0);
        }
        QCOMPARE(wendle::appIcon(128).availableSizes(), sizes.first(5));
        // Guessing a file's format asks every image-format plugin, which loads them all.
        QCOMPARE(loadedPlugins(), QStringList());
    }

    void installedSizesMatchTheSvg_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%dpx", size) << size;
    }

    void installedSizesMatchTheSvg() {
        QFETCH(int, size);
        QImageReader reader(resourcePath(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage png = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(!png.isNull(), qPrintable(resourcePath(size)));
        QCOMPARE(png.size(), QSize(size, size));

        // Two renderers differ by a little at some edges; a changed drawing moves whole strokes.
        QSvgRenderer renderer(svgPath);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox().width(), renderer.viewBox().height());
        const double difference = differingShare(render(renderer, size), png);
        QVERIFY2(difference < 0.01,
                 qPrintable(
                     u"%1 px: %2 of the pixels differ; run packaging/render-icons"_s.arg(size).arg(
                         difference)));
    }
};

QTEST_MAIN(TestAppIcon)
#include "tst_app_icon.moc"
