#pragma once

#include <QAbstractButton>

class QVariantAnimation;

namespace wendle {

// The circular tick control: a 16 px ring that gives way to a disc with a tick when done.
// The widget reaches 4 px beyond the drawn square on every side, which is its larger hit area.
class CheckDot : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int square = 16;
    static constexpr int reach = 4;

    explicit CheckDot(QWidget* parent = nullptr);

    bool done() const { return m_done; }
    // A change animates with a spring unless animated is false.
    void setDone(bool done, bool animated);
    // 0 when not done, 1 when done; passes beyond 1 for a moment as the spring settles.
    qreal progress() const { return m_progress; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setProgress(qreal progress);

    bool m_done = false;
    qreal m_progress = 0;
    QVariantAnimation* m_animation = nullptr;
};

} // namespace wendle
