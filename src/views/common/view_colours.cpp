#include "views/common/view_colours.h"

#include "state/palette.h"

namespace wendle {

QColor toneColour(Tone tone, qreal opacity) {
    QColor colour;
    switch (tone) {
    case Tone::label:
        colour = Palette::label();
        break;
    case Tone::secondary:
        colour = Palette::secondaryLabel();
        break;
    case Tone::tertiary:
        colour = Palette::tertiaryLabel();
        break;
    case Tone::accent:
        colour = Palette::pencilRed();
        break;
    case Tone::paper:
        colour = Palette::paperNS();
        break;
    case Tone::highlight:
        colour = Palette::highlight();
        break;
    case Tone::selection:
        colour = Palette::selection();
        break;
    }
    colour.setAlphaF(colour.alphaF() * float(opacity));
    return colour;
}

} // namespace wendle
