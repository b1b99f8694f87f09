#pragma once

#include <QAccessibleWidget>

namespace wendle {

class RowView;

// A task's row widget for assistive technology: while the task's title or one of its notes is
// edited in place, it holds the open field inside the task's list item. The rest of the row is
// told by the item and its tick box, which stay when the row is no widget.
class RowAccessible : public QAccessibleWidget {
public:
    explicit RowAccessible(RowView* row);

    // The open field, if any.
    QWidget* openField() const;

    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    RowView* row() const;
};

} // namespace wendle
