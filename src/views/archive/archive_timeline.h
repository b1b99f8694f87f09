#pragma once

#include "model/todo_item.h"
#include "views/common/view_context.h"

#include <QHash>
#include <QWidget>

namespace wendle {

class ArchivePastView;
class ArchiveTodayRule;
class ScheduledEditing;
class ScheduledRow;
class TextBlock;

// The content of the archive pane, one column read as a time line: the days for which tasks
// are scheduled, the farthest first; the "Today" rule; the past days that match the search.
// While tasks are scheduled it is tall enough for the rule to reach the top of the view.
class ArchiveTimeline : public QWidget {
    Q_OBJECT

public:
    ArchiveTimeline(const ViewContext& context, ScheduledEditing& editing,
                    QWidget* parent = nullptr);

    // Brings the column in step with the store, the search and the display settings.
    void refresh();
    // Opens, moves or closes the fields of the scheduled rows.
    void refreshEditing();
    void focusOpenField();
    // Where the open title or note field lies, in this widget; empty while none is open.
    QRect openFieldRect() const;

    ScheduledRow* scheduledRow(const TaskId& entryID) const;
    QList<ScheduledRow*> scheduledRows() const; // in shown order
    QList<TextBlock*> futureHeaders() const;    // in shown order
    ArchiveTodayRule* rule() const { return m_rule; }
    TextBlock* message() const { return m_message; }
    ArchivePastView* past() const { return m_past; }

    // Positions in this widget, for scrolling.
    int ruleTop() const;
    int futureGroupTop(int index) const;
    int pastDayTop(int index) const;
    int futureGroupCount() const { return int(m_groups.size()); }
    int pastDayCount() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Group {
        DayKey day;
        QList<TaskId> entries;
    };

    int arrange(int width, bool apply) const;
    void dropUnused(const QSet<DayKey>& days, const QSet<TaskId>& entries);

    ViewContext m_context;
    ScheduledEditing& m_editing;
    QList<Group> m_groups;
    QHash<DayKey, TextBlock*> m_headers;
    QHash<TaskId, ScheduledRow*> m_rows;
    ArchiveTodayRule* m_rule;
    TextBlock* m_message;
    ArchivePastView* m_past;
    mutable int m_ruleTop = 0;
    bool m_arranging = false;
};

} // namespace wendle
