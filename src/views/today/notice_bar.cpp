#include "views/today/notice_bar.h"

#include "language/i18n.h"
#include "views/common/symbol_button.h"
#include "views/common/text_block.h"
#include "views/common/text_button.h"
#include "views/common/view_colours.h"
#include "views/common/view_fonts.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

// In line with the entry field below it.
constexpr int outerSide = 12;
constexpr int outerTop = 6;
constexpr int innerSide = 10;
constexpr int innerVertical = 7;
constexpr int spacing = 8;
constexpr int fontSize = 12;
constexpr int closeSize = 10;
constexpr qreal radius = 8;
constexpr qreal tint = 0.12;

} // namespace

NoticeBar::NoticeBar(QWidget* parent)
    : QWidget(parent)
    , m_text(new TextBlock(this))
    , m_action(new TextButton(this))
    , m_dismiss(new SymbolButton(u"xmark"_s, closeSize, this)) {
    m_text->setObjectName(u"noticeText"_s);
    m_action->setObjectName(u"noticeAction"_s);
    m_dismiss->setObjectName(u"noticeDismiss"_s);
    m_text->setTextFont(viewFonts::system(fontSize, QFont::Normal));
    m_text->setTone(Tone::label);
    m_action->setButtonFont(viewFonts::system(fontSize, QFont::DemiBold));
    m_action->setTone(Tone::accent);
    m_action->setCursor(Qt::PointingHandCursor);
    m_action->hide();
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(m_action, &TextButton::clicked, this, &NoticeBar::actionTriggered);
    connect(m_dismiss, &SymbolButton::clicked, this, &NoticeBar::dismissed);
}

void NoticeBar::setText(const QString& text) {
    m_text->setText(text);
    setAccessibleName(text);
    updateGeometry();
    place();
}

void NoticeBar::setDetail(const QString& detail) {
    setToolTip(detail);
}

void NoticeBar::setActionTitle(const QString& title) {
    m_action->setText(title);
    m_action->setAccessibleName(title);
    m_action->setVisible(!title.isEmpty());
    m_action->adjustSize();
    updateGeometry();
    place();
}

void NoticeBar::setDismissible(bool dismissible) {
    // Here rather than once: a bar outlives a change of language.
    m_dismiss->setToolTip(I18n::t(u"Dismiss"_s));
    m_dismiss->setAccessibleName(I18n::t(u"Dismiss"_s));
    m_dismiss->setVisible(dismissible);
    updateGeometry();
    place();
}

int NoticeBar::controlsWidth() const {
    int width = 0;
    if (!m_action->isHidden())
        width += spacing + m_action->sizeHint().width();
    if (!m_dismiss->isHidden())
        width += spacing + closeSize;
    return width;
}

QRect NoticeBar::stripFor(int width) const {
    const int textWidth = qMax(1, width - 2 * (outerSide + innerSide) - controlsWidth());
    const int height = 2 * innerVertical + m_text->heightForWidth(textWidth);
    return QRect(outerSide, outerTop, qMax(0, width - 2 * outerSide), height);
}

int NoticeBar::heightForWidth(int width) const {
    return outerTop + stripFor(width).height();
}

QSize NoticeBar::sizeHint() const {
    const int width = 300;
    return {width, heightForWidth(width)};
}

QSize NoticeBar::minimumSizeHint() const {
    return {0, heightForWidth(qMax(width(), 200))};
}

void NoticeBar::place() {
    const QRect strip = stripFor(width());
    const QRect inner = strip.adjusted(innerSide, innerVertical, -innerSide, -innerVertical);
    const int textWidth = qMax(1, inner.width() - controlsWidth());
    m_text->setGeometry(inner.left(), inner.top(), textWidth, m_text->heightForWidth(textWidth));
    const int baseline = inner.top() + m_text->firstBaseline();
    int right = inner.right() + 1;
    if (!m_dismiss->isHidden()) {
        right -= closeSize;
        // The cross sits on the middle of the first line's small letters.
        const int middle = baseline - QFontMetrics(m_text->font()).xHeight() / 2;
        m_dismiss->move(right, middle - closeSize / 2);
        right -= spacing;
    }
    if (!m_action->isHidden()) {
        const QSize size = m_action->sizeHint();
        right -= size.width();
        m_action->setGeometry(right, baseline - m_action->firstBaseline(), size.width(),
                              size.height());
    }
}

void NoticeBar::resizeEvent(QResizeEvent*) {
    place();
}

void NoticeBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath strip;
    strip.addRoundedRect(QRectF(stripFor(width())), radius, radius);
    p.fillPath(strip, toneColour(this, Tone::accent, tint));
}

} // namespace wendle
