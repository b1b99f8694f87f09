#pragma once

#include "state/preferences.h"

#include <QColor>
#include <QPalette>
#include <QString>

namespace wendle {

// What the colours resolve against: the paper tone ("warm", "plain"; anything else reads as
// warm) and light or dark.
struct Appearance {
    QString tone{preferences::byDefault::paperTone};
    bool dark = false;
};

// The colours Wendle draws with. Each has a light and a dark variant; the one used follows the
// appearance it is drawn in.
namespace Palette {

struct Variants {
    QColor light;
    QColor dark;
    QColor in(bool darkAppearance) const { return darkAppearance ? dark : light; }
};

Variants pencilRedVariants();
Variants highlightVariants();
Variants selectionVariants();
Variants paperVariants(const QString& tone);
Variants labelVariants();          // primary text
Variants secondaryLabelVariants(); // secondary text
Variants tertiaryLabelVariants();  // tertiary text

QColor paper(const Appearance& appearance);

// A full widget palette (every colour group) on the appearance's paper.
QPalette widgetPalette(const Appearance& appearance);

} // namespace Palette

} // namespace wendle
