#include "state/palette.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {
using Rgba = std::array<float, 4>;

Rgba parts(const QColor& c) {
    return {c.redF(), c.greenF(), c.blueF(), c.alphaF()};
}

bool near(const Rgba& a, const Rgba& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i] - b[i]) > 0.002f)
            return false;
    }
    return true;
}
} // namespace

Q_DECLARE_METATYPE(Rgba)

class PaletteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldHaveExactVariants_data() {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<Rgba>("light");
        QTest::addColumn<Rgba>("dark");
        QTest::newRow("pencil red") << u"pencilRed"_s << u"warm"_s << Rgba{0.70f, 0.29f, 0.21f, 1}
                                    << Rgba{0.85f, 0.47f, 0.38f, 1};
        QTest::newRow("highlight")
            << u"highlight"_s << u"warm"_s << Rgba{1.00f, 0.87f, 0.30f, 0.45f}
            << Rgba{0.95f, 0.75f, 0.25f, 0.32f};
        QTest::newRow("selection")
            << u"selection"_s << u"warm"_s << Rgba{0, 0, 0, 0.09f} << Rgba{1, 1, 1, 0.16f};
        QTest::newRow("paper plain") << u"paper"_s << u"plain"_s << Rgba{0.99f, 0.99f, 0.99f, 1}
                                     << Rgba{0.115f, 0.115f, 0.115f, 1};
        QTest::newRow("paper warm") << u"paper"_s << u"warm"_s << Rgba{0.984f, 0.973f, 0.918f, 1}
                                    << Rgba{0.125f, 0.12f, 0.11f, 1};
        QTest::newRow("paper of an unknown tone is warm")
            << u"paper"_s << u"Plain"_s << Rgba{0.984f, 0.973f, 0.918f, 1}
            << Rgba{0.125f, 0.12f, 0.11f, 1};
    }

    void shouldHaveExactVariants() {
        QFETCH(QString, colour);
        QFETCH(QString, tone);
        QFETCH(Rgba, light);
        QFETCH(Rgba, dark);
        const auto variants = [&]() -> Palette::Variants {
            if (colour == u"pencilRed")
                return Palette::pencilRedVariants();
            if (colour == u"highlight")
                return Palette::highlightVariants();
            if (colour == u"selection")
                return Palette::selectionVariants();
            return {Palette::paper({tone, false}), Palette::paper({tone, true})};
        }();
        QVERIFY(near(parts(variants.light), light));
        QVERIFY(near(parts(variants.dark), dark));
    }

    void shouldPaintWidgetsOnTheAppearancesPaper() {
        QCOMPARE(
            Palette::widgetPalette({u"plain"_s, true}).color(QPalette::Active, QPalette::Window),
            Palette::paperVariants(u"plain"_s).dark);
        QCOMPARE(
            Palette::widgetPalette({u"plain"_s, false}).color(QPalette::Inactive, QPalette::Base),
            Palette::paperVariants(u"plain"_s).light);
        const QPalette dark = Palette::widgetPalette({u"warm"_s, true});
        QVERIFY(dark.color(QPalette::WindowText).lightness() >
                dark.color(QPalette::Window).lightness());
    }
};

QTEST_MAIN(PaletteTest)
#include "tst_palette.moc"
