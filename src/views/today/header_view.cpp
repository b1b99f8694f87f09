#include "views/today/header_view.h"

#include "language/i18n.h"
#include "state/open_task_count.h"
#include "state/uistate.h"
#include "store/store.h"
#include "views/common/text_block.h"
#include "views/common/view_fonts.h"
#include "views/today/today_figures.h"

#include <QMouseEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
constexpr int countSpacing = 8;
} // namespace

HeaderView::HeaderView(const ViewContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_title(new TextBlock(this))
    , m_archiveCount(new TextBlock(this))
    , m_dayCount(new TextBlock(this)) {
    setObjectName(u"header"_s);
    m_title->setObjectName(u"headerTitle"_s);
    m_archiveCount->setObjectName(u"archiveCount"_s);
    m_dayCount->setObjectName(u"dayCount"_s);
    for (TextBlock* block : {m_title, m_archiveCount, m_dayCount}) {
        block->setWraps(false);
        block->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_archiveCount->setTone(Tone::secondary);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    refresh();
}

void HeaderView::refresh() {
    const Store& store = *m_context.store;
    const UIState& ui = *m_context.ui;
    const bool archiveTitle = ui.showingArchive() && !ui.compact();

    setToolTip(I18n::t(u"Double-click to collapse"_s));
    m_title->setTextFont(viewFonts::title(ui));
    m_titleForms = !archiveTitle               ? today::dateLines(store)
                   : ui.archiveViewingFuture() ? QStringList{I18n::t(u"Future days"_s)}
                                               : QStringList{I18n::t(u"Past days"_s)};

    int archived = 0;
    if (archiveTitle) {
        archived = ui.archiveViewingFuture() ? int(store.scheduled().size())
                                             : int(store.archivedCount(ui.archiveQuery()));
    }
    m_archiveCount->setTextFont(viewFonts::sized(ui, -2));
    m_archiveCount->setText(archived > 0 ? I18n::tasksCount(archived) : QString());
    m_archiveCount->setVisible(archived > 0);

    QString day;
    if (!archiveTitle) {
        const int open = openTaskCount(store);
        if (open >= 1) {
            day = I18n::tasksCount(open);
            m_dayCount->setTone(Tone::secondary);
        } else if (today::clearedTodayCount(store) >= 1) {
            day = I18n::t(u"all done"_s);
            m_dayCount->setTone(Tone::accent);
        }
    }
    m_dayCount->setTextFont(viewFonts::sized(ui, -2));
    m_dayCount->setText(day);
    m_dayCount->setVisible(!day.isEmpty());

    updateGeometry();
    place();
}

void HeaderView::setControls(QWidget* controls) {
    if (m_controls)
        m_controls->removeEventFilter(this);
    m_controls = controls;
    if (controls)
        controls->installEventFilter(this);
    updateGeometry();
    place();
}

HeaderView::Padding HeaderView::padding() const {
    Padding pad = m_context.ui->compact() ? Padding{7, 62, 16, 7} : Padding{36, 12, 16, 8};
    if (!m_controls || m_controls->isHidden())
        return pad;
    // Where the controls are, whatever they hold: a menu button joins them once the menus exist.
    const QRect controls(mapFromGlobal(m_controls->mapToGlobal(QPoint(0, 0))), m_controls->size());
    if (m_context.ui->compact())
        pad.leading = controls.right() + 1 + controlsGap;
    else
        pad.top = qMax(pad.top, controls.bottom() + 1 + controlsGap);
    return pad;
}

int HeaderView::lineAscent() const {
    int ascent = m_title->firstBaseline();
    for (const TextBlock* block : {m_archiveCount, m_dayCount})
        ascent = qMax(ascent, block->firstBaseline());
    return ascent;
}

int HeaderView::lineDescent() const {
    int descent = 0;
    for (const TextBlock* block : {m_title, m_archiveCount, m_dayCount})
        descent = qMax(descent, block->sizeHint().height() - block->firstBaseline());
    return descent;
}

QSize HeaderView::sizeHint() const {
    const Padding pad = padding();
    return {pad.leading + m_title->widthOf(m_titleForms.value(0)) + pad.trailing,
            pad.top + lineAscent() + lineDescent() + pad.bottom};
}

QSize HeaderView::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void HeaderView::place() {
    const Padding pad = padding();
    const int baseline = pad.top + lineAscent();
    int right = width() - pad.trailing;
    for (TextBlock* block : {m_dayCount, m_archiveCount}) {
        if (block->isHidden())
            continue;
        const QSize size = block->sizeHint();
        block->setGeometry(right - size.width(), baseline - block->firstBaseline(), size.width(),
                           size.height());
        right -= size.width() + countSpacing;
    }
    // A shorter form of the date before an elided one; the last form is elided if need be.
    const int available = qMax(0, right - pad.leading);
    const auto fits =
        std::find_if(m_titleForms.cbegin(), m_titleForms.cend(),
                     [&](const QString& f) { return m_title->widthOf(f) <= available; });
    m_title->setText(fits != m_titleForms.cend() ? *fits
                                                 : m_titleForms.value(m_titleForms.size() - 1));
    const QSize titleSize = m_title->sizeHint();
    m_title->setGeometry(pad.leading, baseline - m_title->firstBaseline(),
                         qMin(titleSize.width(), available), titleSize.height());
}

bool HeaderView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_controls) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            updateGeometry();
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HeaderView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    Q_EMIT doubleClicked();
}

void HeaderView::resizeEvent(QResizeEvent*) {
    place();
}

} // namespace wendle
