#include "views/archive/archive_search_field.h"

#include "language/i18n.h"
#include "state/uistate.h"
#include "views/common/symbols.h"
#include "views/common/view_colours.h"
#include "views/common/view_fonts.h"

#include <QLineEdit>
#include <QMouseEvent>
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
constexpr int spacing = 9;
constexpr int glassSize = 13;
constexpr qreal radius = 12;
constexpr qreal backgroundOpacity = 0.05;

} // namespace

ArchiveSearchField::ArchiveSearchField(UIState& ui, QWidget* parent)
    : QWidget(parent)
    , m_ui(ui)
    , m_field(new QLineEdit(this)) {
    setObjectName(u"archiveSearchField"_s);
    m_field->setObjectName(u"archiveSearch"_s);
    m_field->setFrame(false);
    m_field->setTextMargins(0, 0, 0, 0);
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette clear = m_field->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    m_field->setPalette(clear);
    m_field->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    connect(m_field, &QLineEdit::textEdited, &m_ui, &UIState::setArchiveQuery);
    connect(&m_ui, &UIState::archiveQueryChanged, this, [this](const QString& query) {
        if (m_field->text() != query)
            m_field->setText(query);
    });
    m_field->setText(m_ui.archiveQuery());
    refresh();
}

void ArchiveSearchField::refresh() {
    m_field->setFont(viewFonts::task(m_ui));
    m_field->setPlaceholderText(I18n::t(u"Search archive"_s));
    updateGeometry();
    place();
}

QSize ArchiveSearchField::sizeHint() const {
    const int inner = qMax(glassSize, m_field->sizeHint().height());
    return {200, outerTop + innerVertical + inner + innerVertical + outerBottom};
}

QSize ArchiveSearchField::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

QRect ArchiveSearchField::backgroundRect() const {
    return rect().adjusted(outerSide, outerTop, -outerSide, -outerBottom);
}

void ArchiveSearchField::place() {
    const QRect inner =
        backgroundRect().adjusted(innerSide, innerVertical, -innerSide, -innerVertical);
    const int x = inner.left() + glassSize + spacing;
    m_field->setGeometry(x, inner.top(), qMax(0, inner.right() + 1 - x), inner.height());
}

void ArchiveSearchField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(QRectF(backgroundRect()), radius, radius);
    p.fillPath(background, toneColour(this, Tone::label, backgroundOpacity));

    const QRect inner =
        backgroundRect().adjusted(innerSide, innerVertical, -innerSide, -innerVertical);
    const QRectF glass(inner.left(), inner.top() + (inner.height() - glassSize) / 2.0, glassSize,
                       glassSize);
    symbols::paint(p, u"magnifyingglass"_s, glass, toneColour(this, Tone::secondary));
}

void ArchiveSearchField::resizeEvent(QResizeEvent*) {
    place();
}

void ArchiveSearchField::mousePressEvent(QMouseEvent* event) {
    // The whole rounded field takes the click, not only the text.
    event->accept();
    if (backgroundRect().contains(event->position().toPoint()))
        m_field->setFocus(Qt::MouseFocusReason);
}

} // namespace wendle
