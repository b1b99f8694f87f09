#pragma once

#include <QObject>
#include <QRect>

class QGraphicsOpacityEffect;
class QVariantAnimation;
class QWidget;

namespace wendle {

// Where one row of the list sits, and how it gets there: moves to a new place spring into
// it, and a row that leaves slides towards the trailing side while it fades out.
class RowPlacement : public QObject {
    Q_OBJECT

public:
    static constexpr int leaveDistance = 600;
    static constexpr int leaveMs = 280;

    explicit RowPlacement(QWidget* row);

    // The row's frame in the list; a change of place springs there when animated.
    void place(const QRect& frame, bool animated);
    QRect target() const { return m_target; }
    // The list's coordinates moved by dy under the row: it moves with them, on its way or not.
    void shift(int dy);
    // Springing towards its place, and where it is meanwhile.
    bool moving() const;
    QRect current() const;

    bool leaving() const { return m_leaving; }
    void setLeaving(bool leaving, bool animated);
    // 0 in place, 1 fully out: the row is then leaveDistance along and transparent.
    qreal leaveProgress() const { return m_leave; }

Q_SIGNALS:
    // A spring came to rest.
    void settled();

private:
    void apply();
    void setLeaveProgress(qreal progress);

    QWidget* m_row;
    QRect m_target;
    qreal m_y = 0;
    int m_shift = 0; // added to m_y, which a running spring sets in the coordinates it began in
    bool m_placed = false;
    bool m_leaving = false;
    qreal m_leave = 0;
    QVariantAnimation* m_move = nullptr;
    QVariantAnimation* m_leaveAnimation = nullptr;
    QGraphicsOpacityEffect* m_fade = nullptr;
};

} // namespace wendle
