#include "views/today/footer_view.h"

#include "language/i18n.h"
#include "state/uistate.h"
#include "store/store.h"
#include "views/common/text_block.h"
#include "views/common/text_button.h"
#include "views/common/view_fonts.h"

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
constexpr int side = 16;
constexpr int top = 2;
} // namespace

FooterView::FooterView(const ViewContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_tomorrow(new TextBlock(this))
    , m_archive(new TextButton(this)) {
    setObjectName(u"footer"_s);
    m_tomorrow->setObjectName(u"tomorrowCount"_s);
    m_tomorrow->setWraps(false);
    m_tomorrow->setTone(Tone::tertiary);
    m_archive->setObjectName(u"archiveButton"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(m_archive, &TextButton::clicked, this,
            [this] { m_context.ui->setShowingArchive(true); });
    refresh();
}

void FooterView::refresh() {
    const UIState& ui = *m_context.ui;
    const TodoList& tomorrow = m_context.store->tomorrow();

    m_tomorrow->setTextFont(viewFonts::sized(ui, -3));
    m_tomorrow->setVisible(!tomorrow.isEmpty());
    if (!tomorrow.isEmpty()) {
        m_tomorrow->setText(I18n::t(u"tomorrow"_s) + u": "_s + QString::number(tomorrow.size()));
        QStringList texts;
        for (const TodoItem& item : tomorrow)
            texts.append(item.text);
        m_tomorrow->setToolTip(texts.join(u'\n'));
    }

    m_archive->setButtonFont(viewFonts::sized(ui, -2));
    m_archive->setText(I18n::t(u"Archive"_s));
    m_archive->setToolTip(I18n::t(u"Past days"_s));
    updateGeometry();
    place();
}

int FooterView::lineAscent() const {
    return qMax(m_archive->firstBaseline(), m_tomorrow->firstBaseline());
}

QSize FooterView::sizeHint() const {
    int descent = m_archive->sizeHint().height() - m_archive->firstBaseline();
    if (!m_tomorrow->isHidden())
        descent = qMax(descent, m_tomorrow->sizeHint().height() - m_tomorrow->firstBaseline());
    return {2 * side + m_archive->sizeHint().width(), top + lineAscent() + descent};
}

QSize FooterView::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void FooterView::place() {
    const int baseline = top + lineAscent();
    const QSize button = m_archive->sizeHint();
    const int right = width() - side;
    m_archive->setGeometry(right - button.width(), baseline - m_archive->firstBaseline(),
                           button.width(), button.height());
    const QSize count = m_tomorrow->sizeHint();
    m_tomorrow->setGeometry(side, baseline - m_tomorrow->firstBaseline(),
                            qMax(0, qMin(count.width(), right - button.width() - side - 8)),
                            count.height());
}

void FooterView::resizeEvent(QResizeEvent*) {
    place();
}

} // namespace wendle
