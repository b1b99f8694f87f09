#pragma once

#include <QPointer>
#include <QWidget>

namespace wendle {

// The ring around the part of a window that has the keyboard focus, shown once the focus has
// been moved with the keyboard (Tab, F6) and gone again at the next click, so that a mouse user
// never sees it. Text fields show their caret instead. It floats over the window, above the
// part, and follows it as it moves, resizes or scrolls.
class FocusRing : public QWidget {
    Q_OBJECT

public:
    explicit FocusRing(QWidget* window);

    // The part the ring is around now; none while it is hidden.
    QWidget* target() const { return isVisible() ? m_target.data() : nullptr; }

    static constexpr int margin = 2; // outside the part

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QPointer<QWidget> m_target;
    bool m_keyboard = false;
};

} // namespace wendle
