#include "views/today/rule_view.h"

#include "views/common/view_colours.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
constexpr int leading = 12;
constexpr int trailing = 16;
constexpr int below = 2;
} // namespace

RuleView::RuleView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(u"rule"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(1 + below);
}

QSize RuleView::sizeHint() const {
    return {leading + trailing, 1 + below};
}

void RuleView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(QRect(leading, 0, qMax(0, width() - leading - trailing), 1),
               toneColour(this, Tone::label, 0.08));
}

} // namespace wendle
