#pragma once

#include <QWidget>

class QScrollBar;

namespace wendle {

// A thin scroll handle drawn over the trailing edge of a scroll area, in place of a scroll bar
// that would take width from the list. It follows and drives the area's own (hidden) bar, and
// shows only while there is something to scroll.
class OverlayScroller : public QWidget {
    Q_OBJECT

public:
    static constexpr int thickness = 7;

    explicit OverlayScroller(QScrollBar* bar, QWidget* parent);

    // Lays the handle along the trailing edge of area, in the parent's coordinates.
    void follow(const QRect& area);
    QRect handleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void barChanged();
    int valueAt(int handleTop) const;

    QScrollBar* m_bar;
    bool m_hovered = false;
    bool m_dragging = false;
    int m_grabOffset = 0;
};

} // namespace wendle
