// The application icon: the resource the window and the tray load, and the PNG sizes installed
// into the icon theme, which must still be renderings of the same SVG.
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

const QString resourcePath = u":/icons/" WENDLE_DESKTOP_ID ".svg"_s;

QString pngPath(int size) {
    return u"%1/packaging/icons/%2x%2/%3.png"_s.arg(QStringLiteral(WENDLE_SOURCE_DIR))
        .arg(size)
        .arg(QStringLiteral(WENDLE_DESKTOP_ID));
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

} // namespace

class TestAppIcon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resourceIsASquareSvg() {
        QVERIFY(QFile::exists(resourcePath));
        QSvgRenderer renderer(resourcePath);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox().width(), renderer.viewBox().height());
    }

    void installedSizesMatchTheSvg_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%dpx", size) << size;
    }

    void installedSizesMatchTheSvg() {
        QFETCH(int, size);
        const QImage png =
            QImage(pngPath(size)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(!png.isNull(), qPrintable(pngPath(size)));
        QCOMPARE(png.size(), QSize(size, size));
        QVERIFY(png.hasAlphaChannel());

        // Two renderers differ by a little at some edges; a changed drawing moves whole strokes.
        QSvgRenderer renderer(resourcePath);
        const double difference = differingShare(render(renderer, size), png);
        QVERIFY2(difference < 0.01,
                 qPrintable(
                     u"%1 px: %2 of the pixels differ; run packaging/render-icons"_s.arg(size).arg(
                         difference)));

        // What the window and the tray get, through the SVG icon engine.
        const QPixmap pixmap = QIcon(resourcePath).pixmap(size, size);
        QCOMPARE(pixmap.size(), QSize(size, size));
    }
};

QTEST_MAIN(TestAppIcon)
#include "tst_app_icon.moc"
