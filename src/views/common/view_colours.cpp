#include "views/common/view_colours.h"

#include "state/palette.h"

#include <QWidget>

namespace wendle {

namespace {

Palette::Variants variantsOf(Tone tone, const QString& paperTone) {
    switch (tone) {
    case Tone::label:
        return Palette::labelVariants();
    case Tone::secondary:
        return Palette::secondaryLabelVariants();
    case Tone::tertiary:
        return Palette::tertiaryLabelVariants();
    case Tone::accent:
        return Palette::pencilRedVariants();
    case Tone::paper:
        return Palette::paperVariants(paperTone);
    case Tone::highlight:
        return Palette::highlightVariants();
    case Tone::selection:
        return Palette::selectionVariants();
    }
    return Palette::labelVariants();
}

} // namespace

const Appearance& appearanceOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (const auto* carrier = dynamic_cast<const AppearanceCarrier*>(widget)) {
            if (const Appearance* appearance = carrier->carriedAppearance())
                return *appearance;
        }
    }
    static const Appearance lightWarm;
    return lightWarm;
}

QColor toneColour(const QWidget* widget, Tone tone, qreal opacity) {
    const Appearance& appearance = appearanceOf(widget);
    QColor colour = variantsOf(tone, appearance.tone).in(appearance.dark);
    colour.setAlphaF(colour.alphaF() * float(opacity));
    return colour;
}

} // namespace wendle
