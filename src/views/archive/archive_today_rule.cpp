#include "views/archive/archive_today_rule.h"

#include "language/i18n.h"
#include "views/archive/archive_scroll_watch.h"
#include "views/common/view_colours.h"
#include "views/common/view_fonts.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

constexpr int spacing = 8;
constexpr int textSize = 10;
constexpr qreal lineOpacity = 0.08;

QFont labelFont() {
    return viewFonts::system(textSize, QFont::DemiBold);
}

} // namespace

ArchiveTodayRule::ArchiveTodayRule(QWidget* parent)
    : QWidget(parent)
    , m_watcher(new ScrollWatchView(this)) {
    setObjectName(u"todayBoundary"_s);
    m_watcher->setObjectName(u"todayBoundaryWatcher"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    refresh();
}

void ArchiveTodayRule::refresh() {
    m_text = I18n::t(u"Today"_s);
    update();
}

int ArchiveTodayRule::rowHeight() const {
    return int(std::ceil(QFontMetricsF(labelFont()).height()));
}

QSize ArchiveTodayRule::sizeHint() const {
    return {200, rowHeight()};
}

void ArchiveTodayRule::resizeEvent(QResizeEvent*) {
    m_watcher->setGeometry(rect());
}

void ArchiveTodayRule::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    const qreal textWidth = std::ceil(metrics.horizontalAdvance(m_text));
    const qreal lineWidth = qMax(0.0, (width() - textWidth - 2 * spacing) / 2);
    const int middle = rowHeight() / 2;
    const QColor line = toneColour(this, Tone::label, lineOpacity);
    p.fillRect(QRectF(0, middle, lineWidth, 1), line);
    p.fillRect(QRectF(lineWidth + spacing + textWidth + spacing, middle,
                      width() - (lineWidth + spacing + textWidth + spacing), 1),
               line);
    p.setFont(font);
    p.setPen(toneColour(this, Tone::tertiary));
    const qreal baseline = (rowHeight() - metrics.height()) / 2 + metrics.ascent();
    p.drawText(QPointF(lineWidth + spacing, baseline), m_text);
}

} // namespace wendle
