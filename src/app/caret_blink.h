#pragma once

#include <QObject>

namespace wendle {

class Scheduler;

// A blinking caret wakes the process twice a second for as long as a field has the focus. As
// on GTK desktops, the caret blinks only for a while after the user types or clicks and then
// holds still, so an idle Wendle uses no processor time. It starts still.
class CaretBlink : public QObject {
    Q_OBJECT

public:
    static constexpr int blinkForMs = 10000;

    explicit CaretBlink(Scheduler& scheduler, QObject* parent = nullptr);
    ~CaretBlink() override;

    bool isBlinking() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Scheduler& m_scheduler;
    int m_desktopFlashTime;       // the desktop's setting; 0 when the user turned blinking off
    QObject* m_pending = nullptr; // owns the scheduled stop; deleting it cancels it
};

} // namespace wendle
