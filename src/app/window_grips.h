#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;
class QMouseEvent;

namespace wendle {

// Moves a frameless window by its background and resizes it from its edges: through the window
// manager when there is one, by hand otherwise. Sees the window's mouse events before its
// children do, so edges win over the content near the border.
class WindowGrips : public QObject {
    Q_OBJECT

public:
    explicit WindowGrips(QWidget* window);

    // A press that reached the window's background (no child took it): dragging from it moves
    // the window.
    void beginMove(QMouseEvent* event);

    // The edges within reach of a point in window coordinates.
    static Qt::Edges edgesAt(const QPoint& point, const QSize& size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Drag { none, armed, move, resize };

    void showEdgeCursor(Qt::Edges edges);
    void follow(const QPoint& globalPos);

    QWidget* m_window;
    Drag m_drag = Drag::none;
    Qt::Edges m_edges;
    Qt::Edges m_cursorEdges;
    QPoint m_pressGlobal;
    QRect m_pressFrame;
};

} // namespace wendle
