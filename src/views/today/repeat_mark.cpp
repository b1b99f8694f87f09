#include "views/today/repeat_mark.h"

#include "language/i18n.h"
#include "views/common/symbols.h"
#include "views/common/view_colours.h"
#include "views/common/view_fonts.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
constexpr int symbolSize = 10;
constexpr int textSize = 9;
constexpr int spacing = 3;
constexpr qreal opacity = 0.7;

QFont textFont() {
    return viewFonts::system(textSize, QFont::Medium);
}
QString weekdaysText() {
    return I18n::t(u"M–F"_s);
}
} // namespace

RepeatMark::RepeatMark(QWidget* parent)
    : QWidget(parent) {
    setObjectName(u"repeatMark"_s);
    setToolTip(I18n::t(u"Repeats every day"_s));
}

void RepeatMark::setWeekdays(bool weekdays) {
    m_weekdays = weekdays;
    setToolTip(I18n::t(weekdays ? u"Repeats Mon–Fri"_s : u"Repeats every day"_s));
    setAccessibleName(toolTip());
    updateGeometry();
    update();
}

int RepeatMark::baseline() const {
    return int(std::ceil(symbols::ascent(symbolSize)));
}
int RepeatMark::descent() const {
    return int(std::ceil(symbols::descent(symbolSize)));
}

QSize RepeatMark::sizeHint() const {
    int width = symbolSize;
    if (m_weekdays)
        width +=
            spacing + int(std::ceil(QFontMetricsF(textFont()).horizontalAdvance(weekdaysText())));
    return {width, baseline() + descent()};
}

void RepeatMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = toneColour(this, Tone::secondary, opacity);
    const QRectF symbol = symbols::boxOnBaseline(0, baseline(), symbolSize);
    symbols::paint(p, u"repeat"_s, symbol, colour);
    if (!m_weekdays)
        return;
    // The text sits centred on the symbol, as in a stack centred vertically.
    const QFontMetricsF metrics(textFont());
    const qreal textBaseline = symbol.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    p.setFont(textFont());
    p.setPen(colour);
    p.drawText(QPointF(symbolSize + spacing, textBaseline), weekdaysText());
}

} // namespace wendle
