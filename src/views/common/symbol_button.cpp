#include "views/common/symbol_button.h"

#include "views/common/symbols.h"

#include <QPainter>

namespace wendle {

SymbolButton::SymbolButton(const QString& symbol, int size, QWidget* parent)
    : QAbstractButton(parent)
    , m_symbol(symbol)
    , m_size(size) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setFixedSize(sizeHint());
}

void SymbolButton::setSymbol(const QString& symbol) {
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
}

void SymbolButton::setTone(Tone tone) {
    if (tone == m_tone)
        return;
    m_tone = tone;
    update();
}

QSize SymbolButton::sizeHint() const {
    return {m_size, m_size};
}

void SymbolButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal opacity = isDown() ? 0.6 : 1.0;
    symbols::paint(p, m_symbol, QRectF(0, 0, m_size, m_size), toneColour(this, m_tone, opacity));
}

} // namespace wendle
