#include "views/common/text_block.h"

#include "views/common/accessible_factory.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <cmath>

namespace wendle {

namespace {
// Read as text (a label), named by what it shows.
class TextBlockAccessible : public QAccessibleWidget {
public:
    explicit TextBlockAccessible(TextBlock* block)
        : QAccessibleWidget(block, QAccessible::StaticText) {}
};
} // namespace

TextBlock::TextBlock(QWidget* parent)
    : QWidget(parent)
    , m_font(font()) {
    useAccessible<TextBlock, TextBlockAccessible>();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TextBlock::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    changed();
}

void TextBlock::setTextFont(const QFont& font) {
    QFont next = font;
    next.setStrikeOut(m_font.strikeOut());
    if (next == m_font)
        return;
    m_font = next;
    changed();
}

void TextBlock::setTone(Tone tone, qreal opacity) {
    if (tone == m_tone && opacity == m_opacity)
        return;
    m_tone = tone;
    m_opacity = opacity;
    update();
}

void TextBlock::setStrikeOut(bool strike) {
    if (strike == m_font.strikeOut())
        return;
    m_font.setStrikeOut(strike);
    changed();
}

void TextBlock::setWraps(bool wraps) {
    if (wraps == m_wraps)
        return;
    m_wraps = wraps;
    changed();
}

void TextBlock::changed() {
    m_layout.reset();
    m_layoutWidth = -1;
    m_oneLineWidth = -1;
    m_naturalWidth = -1;
    updateGeometry();
    update();
}

const QTextLayout& TextBlock::layoutFor(int width) const {
    // Text on one line lies the same at every width that holds it.
    if (m_layout && (m_layoutWidth == width || (m_oneLineWidth >= 0 && width >= m_oneLineWidth)))
        return *m_layout;
    m_layout = std::make_unique<QTextLayout>(m_text, m_font);
    QTextOption option;
    option.setWrapMode(m_wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    m_layout->beginLayout();
    qreal y = 0;
    while (true) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        if (m_wraps)
            line.setLineWidth(qMax(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout->endLayout();
    m_layoutWidth = width;
    m_oneLineWidth =
        m_layout->lineCount() <= 1
            ? std::ceil(m_layout->lineCount() ? m_layout->lineAt(0).naturalTextWidth() : 0)
            : -1;
    const QFontMetricsF metrics(m_font);
    m_layoutHeight = int(std::ceil(qMax(y, metrics.height())));
    return *m_layout;
}

int TextBlock::firstBaseline() const {
    const QFontMetricsF metrics(m_font);
    return int(std::lround(metrics.ascent()));
}

int TextBlock::naturalWidth() const {
    if (m_naturalWidth < 0)
        m_naturalWidth = widthOf(m_text);
    return m_naturalWidth;
}

int TextBlock::widthOf(const QString& text) const {
    return textWidth(text, m_font);
}

// As a layout lays it, the overhang of the last glyph included ("V", "f"): a text of this
// width stays on one line, where its advance alone can fall a pixel short.
int TextBlock::textWidth(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout(); // lays the line out
    return line.isValid() ? int(std::ceil(line.naturalTextWidth())) : 0;
}

int TextBlock::fittedWidth(int available) const {
    layoutFor(available);
    if (m_oneLineWidth >= 0)
        return qMin(available, int(m_oneLineWidth));
    return available;
}

int TextBlock::heightForWidth(int width) const {
    layoutFor(width);
    return m_layoutHeight;
}

QSize TextBlock::sizeHint() const {
    return {naturalWidth(), heightForWidth(naturalWidth())};
}

QSize TextBlock::minimumSizeHint() const {
    return {m_wraps ? 0 : naturalWidth(), heightForWidth(qMax(1, naturalWidth()))};
}

void TextBlock::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(colour());
    const QTextLayout& layout = layoutFor(width());
    if (m_wraps || naturalWidth() <= width()) {
        layout.draw(&p, QPointF(0, 0));
        return;
    }
    const QFontMetrics metrics(m_font);
    p.setFont(m_font);
    p.drawText(QPoint(0, firstBaseline()), metrics.elidedText(m_text, Qt::ElideRight, width()));
}

void TextBlock::resizeEvent(QResizeEvent*) {
    update();
}

} // namespace wendle
