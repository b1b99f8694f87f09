#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractScrollArea;

namespace wendle {

// Reports how far this widget's top edge lies below the top of the visible region of the
// scroll area it sits in: positive below it, 0 level with it, negative once scrolled past.
// It reports once on the next turn after it is shown, then whenever it or the content moves.
// Outside a scroll area it never reports. Placed as the background of the row it watches.
class ScrollWatchView : public QWidget {
    Q_OBJECT

public:
    explicit ScrollWatchView(QWidget* parent = nullptr);

    std::function<void(qreal)> onScroll;

    // The distance now; nothing outside a scroll area.
    std::optional<qreal> distance() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void attach();
    void detach();
    void report();

    QPointer<QAbstractScrollArea> m_area;
    QList<QPointer<QWidget>> m_watched;
};

} // namespace wendle
