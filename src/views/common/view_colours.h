#pragma once

#include <QColor>

namespace wendle {

// The colours a view names; resolved from the palette each time they are drawn, so that a
// change of appearance or paper shows at the next paint.
enum class Tone { label, secondary, tertiary, accent, paper, highlight, selection };

QColor toneColour(Tone tone, qreal opacity = 1.0);

} // namespace wendle
