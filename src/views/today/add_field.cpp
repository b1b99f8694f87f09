#include "views/today/add_field.h"

#include "views/common/symbols.h"
#include "views/common/view_colours.h"
#include "views/today/composer.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

constexpr int outerSide = 12;
constexpr int outerTop = 8;
constexpr int outerBottom = 12;
constexpr int innerSide = 10;
constexpr int innerVertical = 8;
constexpr int spacing = 7;
constexpr int plusSize = 11;
constexpr int plusTop = 2;
constexpr qreal radius = 8;

} // namespace

AddField::AddField(Composer* composer, QWidget* parent)
    : QWidget(parent)
    , m_composer(composer) {
    setObjectName(u"addField"_s);
    m_composer->setParent(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void AddField::setFocused(bool focused) {
    if (m_focused == focused)
        return;
    m_focused = focused;
    update();
}

QSize AddField::sizeHint() const {
    const int inner = qMax(plusTop + plusSize, m_composer->contentHeight());
    return {200, outerTop + innerVertical + inner + innerVertical + outerBottom};
}

QSize AddField::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

QRect AddField::backgroundRect() const {
    return rect().adjusted(outerSide, outerTop, -outerSide, -outerBottom);
}

void AddField::place() {
    const QRect inner = backgroundRect().adjusted(innerSide, innerVertical, -innerSide, 0);
    const int x = inner.left() + plusSize + spacing;
    m_composer->setGeometry(x, inner.top(), qMax(0, inner.right() + 1 - x),
                            m_composer->contentHeight());
}

void AddField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(QRectF(backgroundRect()), radius, radius);
    p.fillPath(background, toneColour(this, Tone::label, backgroundOpacity()));

    const QRect inner = backgroundRect().adjusted(innerSide, innerVertical, -innerSide, 0);
    symbols::paint(p, u"plus"_s, QRectF(inner.left(), inner.top() + plusTop, plusSize, plusSize),
                   toneColour(this, Tone::secondary));
}

void AddField::resizeEvent(QResizeEvent*) {
    place();
}

bool AddField::event(QEvent* event) {
    // The field grows by whole lines; the window's layout follows.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        place();
    }
    return QWidget::event(event);
}

} // namespace wendle
