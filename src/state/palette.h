#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace wendle {

// The colours Wendle draws with. Each has a light and a dark variant; the one used follows the
// appearance the application is drawn in, which applyAppearance records here.
namespace Palette {

struct Variants {
    QColor light;
    QColor dark;
    QColor in(bool darkAppearance) const { return darkAppearance ? dark : light; }
};

// A copy of UIState::paperTone, read each time the paper colour is drawn.
QString tone();
void setTone(const QString& tone);

bool darkAppearance();
void setDarkAppearance(bool dark);

Variants pencilRedVariants();
Variants highlightVariants();
Variants selectionVariants();
Variants paperVariants(const QString& tone);
Variants labelVariants();          // primary text
Variants secondaryLabelVariants(); // secondary text
Variants tertiaryLabelVariants();  // tertiary text

// Resolved for the current appearance.
QColor pencilRed();
QColor highlight();
QColor selection();
QColor paperNS(); // for the current tone
QColor label();
QColor secondaryLabel();
QColor tertiaryLabel();

// A full widget palette (every colour group) on the current tone's paper.
QPalette widgetPalette(bool dark);

} // namespace Palette

} // namespace wendle
