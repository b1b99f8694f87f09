#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace wendle {

class Scheduler;
class SelectionModel;
class UIState;

// Clears a selection that a plain left click in the main window left as it was: a click on
// empty space, or on the only selected row. The views handle the click first; the comparison
// waits for the next turn. The click itself always goes on unchanged.
class ClickMonitor : public QObject {
    Q_OBJECT

public:
    ClickMonitor(UIState& ui, SelectionModel& sel, Scheduler& scheduler, QWidget* mainWindow,
                 QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearIfUnchangedLater();

    UIState& m_ui;
    SelectionModel& m_sel;
    Scheduler& m_scheduler;
    QPointer<QWidget> m_window;
};

} // namespace wendle
