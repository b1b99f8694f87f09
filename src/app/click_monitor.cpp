#include "app/click_monitor.h"

#include "platform/scheduler.h"
#include "state/selection_model.h"
#include "state/uistate.h"

#include <QMouseEvent>
#include <QWindow>

namespace wendle {

ClickMonitor::ClickMonitor(UIState& ui, SelectionModel& sel, Scheduler& scheduler,
                           QWidget* mainWindow, QObject* parent)
    : QObject(parent)
    , m_ui(ui)
    , m_sel(sel)
    , m_scheduler(scheduler)
    , m_window(mainWindow) {}

bool ClickMonitor::eventFilter(QObject* watched, QEvent* event) {
    // A click reaches the window once, before the widget under the pointer.
    if (event->type() != QEvent::MouseButtonRelease || !m_window ||
        watched != m_window->windowHandle())
        return false;
    const auto* release = static_cast<QMouseEvent*>(event);
    if (release->button() == Qt::LeftButton &&
        !(release->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        clearIfUnchangedLater();
    return false;
}

void ClickMonitor::clearIfUnchangedLater() {
    const bool archive = m_ui.showingArchive();
    const QSet<TaskId> before = archive ? m_sel.archiveSelection() : m_sel.selection();
    if (before.isEmpty())
        return;
    m_scheduler.after(0, this, [this, archive, before] {
        if (archive && m_sel.archiveSelection() == before)
            m_sel.setArchiveSelection({});
        else if (!archive && m_sel.selection() == before)
            m_sel.setSelection({});
    });
}

} // namespace wendle
