#include "state/palette.h"
#include "view_fixture.h"
#include "views/common/view_colours.h"

#include <QImage>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

// Colours resolve against the appearance of the window a widget belongs to, so two windows can
// differ and a widget drawn alone keeps one known look.
class ViewColoursTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldDrawEachWindowInItsOwnAppearance() {
        const TodoList items{TodoItem::make(u"Call the plumber"_s)};
        ViewFixture light;
        light.start(items);
        ViewFixture dark;
        dark.start(items, {{u"paperTone"_s, u"plain"_s}});
        dark.ui->setDarkAppearance(true);

        const Palette::Variants plain = Palette::paperVariants(u"plain"_s);
        const Palette::Variants warm = Palette::paperVariants(u"warm"_s);
        QCOMPARE(toneColour(dark.row(0), Tone::paper), plain.dark);
        QCOMPARE(toneColour(light.row(0), Tone::paper), warm.light);
        QVERIFY(qAbs(toneColour(dark.row(0), Tone::label, 0.5).alphaF() -
                     Palette::labelVariants().dark.alphaF() * 0.5f) < 0.001f);
        // A panel of its own, still owned by the window, draws in the window's appearance.
        QWidget panel(dark.view.get(), Qt::Tool);
        QCOMPARE(toneColour(&panel, Tone::accent), Palette::pencilRedVariants().dark);

        // What is painted follows at the next paint, not only what is asked.
        const QPoint corner(2, dark.view->height() - 2);
        QCOMPARE(dark.view->grab().toImage().pixel(corner), plain.dark.rgb());
        QCOMPARE(light.view->grab().toImage().pixel(corner), warm.light.rgb());
        dark.ui->setDarkAppearance(false);
        QCOMPARE(dark.view->grab().toImage().pixel(corner), plain.light.rgb());
    }

    void shouldDrawAWidgetWithoutAWindowLightAndWarm() {
        const QWidget alone;
        QCOMPARE(toneColour(&alone, Tone::paper), Palette::paperVariants(u"warm"_s).light);
        QCOMPARE(toneColour(nullptr, Tone::secondary), Palette::secondaryLabelVariants().light);
    }
};

QTEST_MAIN(ViewColoursTest)
#include "tst_view_colours.moc"
