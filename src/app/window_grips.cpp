#include "app/window_grips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace wendle {

namespace {
constexpr int gripWidth = 5;

Qt::CursorShape cursorFor(Qt::Edges edges) {
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool falling = (edges & Qt::TopEdge && edges & Qt::LeftEdge) ||
                             (edges & Qt::BottomEdge && edges & Qt::RightEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}
} // namespace

WindowGrips::WindowGrips(QWidget* window)
    : QObject(window)
    , m_window(window) {
    window->winId(); // the native window, whose events the grips watch
    window->windowHandle()->installEventFilter(this);
}

Qt::Edges WindowGrips::edgesAt(const QPoint& point, const QSize& size) {
    Qt::Edges edges;
    if (point.x() < gripWidth)
        edges |= Qt::LeftEdge;
    if (point.x() >= size.width() - gripWidth)
        edges |= Qt::RightEdge;
    if (point.y() < gripWidth)
        edges |= Qt::TopEdge;
    if (point.y() >= size.height() - gripWidth)
        edges |= Qt::BottomEdge;
    return edges;
}

void WindowGrips::beginMove(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // The move starts once the pointer travels, so clicks and double clicks stay the content's.
    m_drag = Drag::armed;
    m_pressGlobal = event->globalPosition().toPoint();
    m_pressFrame = m_window->geometry();
}

void WindowGrips::showEdgeCursor(Qt::Edges edges) {
    if (edges == m_cursorEdges)
        return;
    if (m_cursorEdges)
        QGuiApplication::restoreOverrideCursor();
    if (edges)
        QGuiApplication::setOverrideCursor(cursorFor(edges));
    m_cursorEdges = edges;
}

void WindowGrips::follow(const QPoint& globalPos) {
    const QPoint delta = globalPos - m_pressGlobal;
    if (m_drag == Drag::move) {
        m_window->move(m_pressFrame.topLeft() + delta);
        return;
    }
    QRect frame = m_pressFrame;
    const QSize least = m_window->minimumSize();
    if (m_edges & Qt::LeftEdge)
        frame.setLeft(std::min(frame.left() + delta.x(), frame.right() - least.width() + 1));
    if (m_edges & Qt::RightEdge)
        frame.setRight(frame.right() + delta.x());
    if (m_edges & Qt::TopEdge)
        frame.setTop(std::min(frame.top() + delta.y(), frame.bottom() - least.height() + 1));
    if (m_edges & Qt::BottomEdge)
        frame.setBottom(frame.bottom() + delta.y());
    m_window->setGeometry(frame);
}

bool WindowGrips::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_drag == Drag::armed) {
            const QPoint travel = mouse->globalPosition().toPoint() - m_pressGlobal;
            if (!(mouse->buttons() & Qt::LeftButton)) {
                m_drag = Drag::none;
            } else if (travel.manhattanLength() >=
                       QGuiApplication::styleHints()->startDragDistance()) {
                m_drag = m_window->windowHandle()->startSystemMove() ? Drag::none : Drag::move;
                if (m_drag == Drag::move)
                    follow(mouse->globalPosition().toPoint());
                return true;
            }
            return false;
        }
        if (m_drag != Drag::none) {
            follow(mouse->globalPosition().toPoint());
            return true;
        }
        if (mouse->buttons() == Qt::NoButton)
            showEdgeCursor(edgesAt(mouse->position().toPoint(), m_window->size()));
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::Edges edges = edgesAt(mouse->position().toPoint(), m_window->size());
        if (mouse->button() != Qt::LeftButton || !edges)
            return false;
        if (!m_window->windowHandle()->startSystemResize(edges)) {
            m_drag = Drag::resize;
            m_edges = edges;
            m_pressGlobal = mouse->globalPosition().toPoint();
            m_pressFrame = m_window->geometry();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_drag == Drag::armed) {
            m_drag = Drag::none;
            return false;
        }
        if (m_drag != Drag::none) {
            m_drag = Drag::none;
            return true;
        }
        return false;
    case QEvent::Leave:
        if (m_drag == Drag::none)
            showEdgeCursor({});
        return false;
    default:
        return false;
    }
}

} // namespace wendle
