#include "views/common/text_button.h"

#include <QPainter>

#include <cmath>

namespace wendle {

TextButton::TextButton(QWidget* parent)
    : QAbstractButton(parent) {
    // Reached with Tab and F6; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TextButton::setButtonFont(const QFont& font) {
    if (font == this->font())
        return;
    setFont(font);
    updateGeometry();
}

void TextButton::setTone(Tone tone) {
    if (tone == m_tone)
        return;
    m_tone = tone;
    update();
}

int TextButton::firstBaseline() const {
    return int(std::lround(QFontMetricsF(font()).ascent()));
}

QSize TextButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    return {int(std::ceil(metrics.horizontalAdvance(text()))), int(std::ceil(metrics.height()))};
}

void TextButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(toneColour(this, m_tone, isDown() ? 0.6 : 1.0));
    p.drawText(QPointF(0, firstBaseline()), text());
}

} // namespace wendle
