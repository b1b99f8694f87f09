#pragma once

#include "model/todo_item.h"
#include "views/view_context.h"

#include <QHash>
#include <QWidget>

namespace wendle {

class RowPlacement;
class RowView;
class TodayActions;

// Today's list: one row per shown task, in the store's order. Rows are kept across changes
// and only told what changed; rows that move spring to their new places, and a ticked row
// slides out before the store files it. Text dropped outside any row becomes tasks.
class TaskListView : public QWidget {
    Q_OBJECT

public:
    TaskListView(const ViewContext& context, TodayActions* actions, QWidget* parent = nullptr);

    // Brings the rows in step with the store, the selection and the display settings.
    void refresh();
    // Starts or reverses the leave motion of the rows the store is sweeping.
    void refreshLeaving();

    RowView* row(const TaskId& id) const;
    QList<RowView*> rows() const; // in list order
    int contentHeight() const { return m_contentHeight; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Slot {
        RowView* row = nullptr;
        RowPlacement* placement = nullptr;
    };

    void arrange(bool animated);
    QRect rowFrame(int y, int height) const;

    ViewContext m_context;
    TodayActions* m_actions;
    QHash<TaskId, Slot> m_slots;
    QList<TaskId> m_order;
    int m_contentHeight = 0;
    bool m_arranging = false;
};

} // namespace wendle
