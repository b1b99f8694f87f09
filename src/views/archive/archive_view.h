#pragma once

#include "views/common/view_context.h"

#include <QPointer>
#include <QWidget>

class QScrollArea;
class QVariantAnimation;

namespace wendle {

class ArchiveTimeline;
class OverlayScroller;
class ScheduledEditing;
class ScrollMotion;

// The archive pane: the time line of future and past days in a scroll view. Shown, it starts
// afresh and scrolls the "Today" rule to the top edge, so that the past is in view and the
// future lies above; scrolling up past the rule tells the title line that the future is in view.
// The field being edited and the entry the keys select are kept in view, with the least scroll.
class ArchiveView : public QWidget {
    Q_OBJECT

public:
    explicit ArchiveView(const ViewContext& context, QWidget* parent = nullptr);
    ~ArchiveView() override;

    QScrollArea* scrollArea() const { return m_scroll; }
    ArchiveTimeline* timeline() const { return m_timeline; }
    ScheduledEditing& editing() const { return *m_editing; }

    // Puts a point of the time line at the top edge of the view, at once or eased over ms.
    void scrollTo(int y, int ms = 0);
    void scrollToRule(int ms = 0);
    ScrollMotion* scrollMotion() const { return m_motion; }

    // The boundary reaction: the rule's top lies d px below the top of the view.
    void boundaryMoved(qreal d);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectState();
    void appear();
    void refresh();
    void stageTour();
    void settleLayout();
    void settle();
    void measureInView();
    void revealOpenField();
    void revealLead();
    void reveal(const QRect& part);
    void after(int ms, std::function<void()> work);

    ViewContext m_context;
    ScheduledEditing* m_editing;
    QScrollArea* m_scroll;
    ArchiveTimeline* m_timeline;
    OverlayScroller* m_scroller;
    ScrollMotion* m_motion;
    QPointer<QVariantAnimation> m_animation;
};

} // namespace wendle
