#pragma once

#include "views/common/view_colours.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class QTimer;
class QVariantAnimation;

namespace wendle {

class UIState;
class WindowControls;
class WindowGrips;

// The floating main window: frameless, above other windows, on the paper colour, moved by its
// background and resized from its edges. Its content fills it; the window controls float over
// the content's top leading corner. It and everything it holds, menus and panels included,
// draw in the appearance of ui.
class MainWindow : public QWidget, public AppearanceCarrier {
    Q_OBJECT

public:
    static constexpr QSize contentSize{300, 400};

    // ui may be null (the light warm default); it must outlive the window.
    explicit MainWindow(const UIState* ui = nullptr, QWidget* parent = nullptr);

    // Takes ownership; replaces and deletes the previous content.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    WindowControls* controls() const { return m_controls; }

    void setPaper(const QColor& paper);
    QColor paper() const { return m_paper; }
    const Appearance* carriedAppearance() const override;

    // For content that takes the press itself but should move the window when dragged (a title
    // line that also takes double clicks, say); presses the content ignores do this already.
    void beginMove(QMouseEvent* event);

    // Whether a close (the close control, the window manager's close) may hide the window:
    // true while a tray can bring it back. Otherwise the window is minimised instead, so that
    // it stays in the task switcher. While the application quits, a close always goes through.
    void setHideOnClose(std::function<bool()> allowed) { m_hideOnClose = std::move(allowed); }

    // Compact mode lets the window shrink to its header strip.
    void setCompactMinimum(bool compact);

    // Moves and resizes to frame, animated unless animate is false. While an animation runs,
    // targetFrame() is where it ends.
    void applyFrame(const QRect& frame, bool animate);
    QRect targetFrame() const;

Q_SIGNALS:
    // Moved or resized by the user or the program; emitted once the frame has settled.
    void frameSettled();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeControls();

    const UIState* m_ui;
    QPointer<QWidget> m_content;
    WindowControls* m_controls;
    WindowGrips* m_grips;
    QColor m_paper;
    QVariantAnimation* m_animation = nullptr;
    QTimer* m_settle;
    std::function<bool()> m_hideOnClose;
    bool m_quitting = false;
};

} // namespace wendle
