#pragma once

#include <QObject>

class QScrollBar;
class QVariantAnimation;

namespace wendle {

// Where a scroll bar at value, over a view viewHeight tall, stands once the span of the content
// from top to bottom (exclusive) is in view, moved the least: unmoved when the span shows whole,
// its top at the view's top when it lies above or is taller than the view (its bottom at the
// view's bottom instead, with keepEnd), its bottom at the view's bottom when it lies below.
int revealedValue(int value, int viewHeight, int top, int bottom, bool keepEnd = false);

// Moves a scroll bar to a value with the list's spring, or at once when it is not animated. A
// scroll by anything else on the way (the wheel, the handle) stops the motion where it is.
class ScrollMotion : public QObject {
    Q_OBJECT

public:
    explicit ScrollMotion(QScrollBar* bar, QObject* parent = nullptr);

    void moveTo(int value, bool animated);
    // The content moved under the view and the bar follows it to value: a motion on its way
    // moves along by as much.
    void follow(int value);
    void stop();

    bool running() const;
    // Where the bar stands once the motion ends.
    int target() const;
    QVariantAnimation* animation() const { return m_animation; }

private:
    void set(int value);

    QScrollBar* m_bar;
    QVariantAnimation* m_animation;
    int m_from = 0;
    int m_to = 0;
    bool m_setting = false;
};

} // namespace wendle
