#include "views/archive/archive_view.h"

#include "platform/scheduler.h"
#include "state/selection_model.h"
#include "state/uistate.h"
#include "store/store.h"
#include "views/archive/archive_past_view.h"
#include "views/archive/archive_scroll_watch.h"
#include "views/archive/archive_timeline.h"
#include "views/archive/archive_today_rule.h"
#include "views/archive/scheduled_editing.h"
#include "views/common/overlay_scroller.h"
#include "views/common/scroll_motion.h"

#include <QApplication>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

constexpr qreal futureBoundary = 40; // the rule this far below the top still counts as past
constexpr int settleDelay = 50;      // the scroll to the rule is repeated once layout settles

QEasingCurve easeInOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

QString shotPreference(const QSettings* prefs) {
    if (!prefs)
        return {};
    const QVariant value = prefs->value(u"shot"_s);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

ArchiveView::ArchiveView(const ViewContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_editing(new ScheduledEditing(*context.store, this))
    , m_scroll(new QScrollArea(this))
    , m_timeline(new ArchiveTimeline(context, *m_editing))
    , m_scroller(new OverlayScroller(m_scroll->verticalScrollBar(), m_scroll))
    , m_motion(new ScrollMotion(m_scroll->verticalScrollBar(), this)) {
    setObjectName(u"archiveView"_s);
    m_scroll->setObjectName(u"archiveScroll"_s);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // A click in the pane does not take the focus from an open field: the pane decides which
    // clicks end an edit (on empty space and on archived entries, not on another title).
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The handle floats over the column, so that the column keeps one width: measuring a year
    // of archive at a second width, with and without a scroll bar, costs a visible pause.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_timeline);
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_timeline->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    m_timeline->rule()->watcher()->onScroll = [this](qreal d) { boundaryMoved(d); };
    m_scroller->setObjectName(u"archiveScroller"_s);
    QScrollBar* bar = m_scroll->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &ArchiveView::measureInView);
    connect(bar, &QScrollBar::rangeChanged, this, &ArchiveView::measureInView);
    connectState();
}

void ArchiveView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_scroller->follow(m_scroll->rect());
    measureInView();
}

void ArchiveView::measureInView() {
    // What is in view and one view more below it, so that scrolling on finds it measured.
    const int view = m_scroll->viewport()->height();
    const int bottom = m_scroll->verticalScrollBar()->value() + 2 * view;
    m_timeline->past()->measureThrough(bottom - m_timeline->past()->y());
}

ArchiveView::~ArchiveView() {
    m_timeline->rule()->watcher()->onScroll = nullptr;
}

void ArchiveView::connectState() {
    Store* store = m_context.store;
    UIState* ui = m_context.ui;
    connect(store, &Store::archiveChanged, this, &ArchiveView::refresh);
    connect(store, &Store::scheduledChanged, this, &ArchiveView::refresh);
    connect(ui, &UIState::archiveQueryChanged, this, &ArchiveView::refresh);
    for (auto setting : {&UIState::fontDesignChanged, &UIState::textSizeChanged,
                         &UIState::languageChanged, &UIState::marginChanged})
        connect(ui, setting, this, &ArchiveView::refresh);
    connect(ui, &UIState::paperToneChanged, this, [this] { m_timeline->update(); });
    connect(m_editing, &ScheduledEditing::fieldsChanged, m_timeline,
            &ArchiveTimeline::refreshEditing);
    // The field is in place once the row has laid it out: focus it on the next turn.
    connect(m_editing, &ScheduledEditing::focusRequested, this, [this] {
        QTimer::singleShot(0, m_timeline, [this] {
            m_timeline->focusOpenField();
            revealOpenField();
        });
    });
    connect(m_context.sel, &SelectionModel::archiveSelectionChanged, this,
            &ArchiveView::revealLead);
}

void ArchiveView::revealOpenField() {
    settle();
    reveal(m_timeline->openFieldRect());
}

// The lead of the selection, unless every entry shown is selected: Select All is no place to
// go to.
void ArchiveView::revealLead() {
    const SelectionModel& sel = *m_context.sel;
    const QSet<TaskId>& selection = sel.archiveSelection();
    if (!isVisible() || !sel.archiveLeadID() || !selection.contains(*sel.archiveLeadID()))
        return;
    if (selection.size() > 1 &&
        selection.size() >= m_context.store->archivedCount(m_context.ui->archiveQuery()))
        return;
    settle();
    const QRect entry = m_timeline->past()->entryRect(*sel.archiveLeadID());
    if (!entry.isEmpty())
        reveal(entry.translated(m_timeline->past()->pos()));
}

// Scrolls the least that shows a part of the time line, in its coordinates.
void ArchiveView::reveal(const QRect& part) {
    if (part.isEmpty() || !isVisible())
        return;
    if (m_animation)
        m_animation->stop();
    const int view = m_scroll->viewport()->height();
    m_motion->moveTo(revealedValue(m_motion->target(), view, part.top(), part.bottom() + 1),
                     m_context.animate());
}

void ArchiveView::refresh() {
    // A hidden pane catches up when it is shown: a year of archive is worth not laying out.
    if (isVisible())
        m_timeline->refresh();
}

void ArchiveView::boundaryMoved(qreal d) {
    const bool future = d > futureBoundary;
    if (m_context.ui->archiveViewingFuture() != future)
        m_context.ui->setArchiveViewingFuture(future);
}

void ArchiveView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Coming back from a minimised window is not the pane being shown.
    if (!event->spontaneous())
        appear();
}

void ArchiveView::after(int ms, std::function<void()> work) {
    if (m_context.scheduler)
        m_context.scheduler->after(ms, this, std::move(work));
    else
        QTimer::singleShot(ms, this, std::move(work));
}

void ArchiveView::appear() {
    m_editing->reset();
    settleLayout();
    m_timeline->refresh();
    if (m_animation)
        m_animation->stop();
    m_scroll->verticalScrollBar()->setValue(0);
    if (m_context.ui->archiveViewingFuture())
        m_context.ui->setArchiveViewingFuture(false);

    const QString shot = shotPreference(m_context.prefs);
    if (shot == u"timeline" || m_context.store->scheduled().isEmpty())
        return;
    // At once as well, so that the title line does not show the future for a moment.
    scrollToRule();
    after(0, [this] { scrollToRule(); });
    after(settleDelay, [this] { scrollToRule(); });
    if (shot == u"timelinescroll" && m_timeline->futureGroupCount() > 0)
        stageTour();
}

void ArchiveView::stageTour() {
    after(4500, [this] {
        settle();
        if (const int days = m_timeline->pastDayCount(); days > 0)
            scrollTo(m_timeline->pastDayTop(days - 1), 2200);
    });
    after(8500, [this] { scrollToRule(1800); });
    after(12000, [this] {
        settle();
        if (m_timeline->futureGroupCount() > 0)
            scrollTo(m_timeline->futureGroupTop(0), 1400);
    });
    after(15500, [this] { scrollToRule(1400); });
}

void ArchiveView::settleLayout() {
    // The window places the pane on its next turn; measure the days at their real width now.
    QList<QWidget*> ancestors;
    for (QWidget* w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        ancestors.prepend(w);
    for (QWidget* w : std::as_const(ancestors)) {
        if (w->layout())
            w->layout()->activate();
    }
    if (layout())
        layout()->activate();
    settle();
}

void ArchiveView::settle() {
    // The scroll range and the places of the days follow the column's size, which may not be
    // settled yet.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(m_scroll, &request);
}

void ArchiveView::scrollToRule(int ms) {
    settle();
    if (!m_timeline->rule()->isHidden())
        scrollTo(m_timeline->ruleTop(), ms);
}

void ArchiveView::scrollTo(int y, int ms) {
    settle();
    QScrollBar* bar = m_scroll->verticalScrollBar();
    const int target = qBound(bar->minimum(), y, bar->maximum());
    if (m_animation)
        m_animation->stop();
    m_motion->stop();
    if (ms <= 0 || !m_context.animate() || !isVisible()) {
        bar->setValue(target);
        return;
    }
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(bar->value());
    animation->setEndValue(target);
    animation->setDuration(ms);
    animation->setEasingCurve(easeInOut());
    connect(animation, &QVariantAnimation::valueChanged, bar,
            [bar](const QVariant& value) { bar->setValue(value.toInt()); });
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace wendle
