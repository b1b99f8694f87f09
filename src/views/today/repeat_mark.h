#pragma once

#include <QWidget>

namespace wendle {

// The mark of a repeating task: the "repeat" symbol, with "M–F" for a weekday schedule.
class RepeatMark : public QWidget {
    Q_OBJECT

public:
    explicit RepeatMark(QWidget* parent = nullptr);

    void setWeekdays(bool weekdays);
    bool weekdays() const { return m_weekdays; }
    // The baseline the symbol stands on, from the top.
    int baseline() const;
    int descent() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_weekdays = false;
};

} // namespace wendle
