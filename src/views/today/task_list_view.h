#pragma once

#include "model/todo_item.h"
#include "views/common/view_context.h"
#include "views/today/row_heights.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

class QAbstractScrollArea;
class QTimer;

namespace wendle {

class RowPlacement;
class RowView;
class ScrollMotion;
class SelectionModel;
class TodayActions;
struct RowInputs;

// Today's list: one row per shown task, in the store's order. Only the rows in and near the
// visible part of the list are widgets; every other task is a height, so that a list of a
// hundred thousand tasks costs about what the screen shows. Rows are kept across changes and
// only told what changed; rows that move spring to their new places, and a ticked row slides
// out before the store files it. Text dropped outside any row becomes tasks.
//
// What the user works on stays in view: the lead of the selection, the field being edited, and
// tasks that have just come into the list (added, pasted, dropped, or back by undo). The list
// scrolls the least that shows them, with the list's spring unless motion is reduced.
//
// Heights the list could only guess (a text it would have to lay out, beyond what one change
// lays out) are measured a few hundred at a time between events, and when they come into view;
// a guess corrected above the visible part scrolls the list by as much, so nothing on screen
// moves.
class TaskListView : public QWidget {
    Q_OBJECT

public:
    TaskListView(const ViewContext& context, TodayActions* actions, QWidget* parent = nullptr);
    ~TaskListView() override;

    // Brings the rows in step with the store, the selection and the display settings.
    void refresh();
    // Starts or reverses the leave motion of the rows the store is sweeping.
    void refreshLeaving();

    // The rows by position, one for each shown task, whether or not it is a widget now.
    int rowCount() const { return int(m_lines.size()); }
    std::optional<TaskId> taskAt(int index) const;
    // The shown tasks in list order: the store's list itself on the days all are shown.
    TodoList shownItems() const;
    // The task of a row; index must be in range.
    const TodoItem& itemAt(int index) const { return m_items[m_allShown ? index : m_shown[index]]; }
    int indexOf(const TaskId& id) const; // -1 for a task that is not shown
    // Where a row lies, in this widget's coordinates; a guessed height is measured first. An
    // empty rectangle for a position out of range.
    QRect rowRect(int index);
    // Scrolls the least that shows the whole row, or its top when it is taller than the view.
    void scrollToRow(int index);
    ScrollMotion* scrollMotion() const { return m_motion; }
    // The part of the list in view, in this widget's coordinates.
    QRect visibleRect() const { return visiblePart(); }
    // Counts the times the list took the store's items anew.
    quint64 revision() const { return m_revision; }
    TodayActions* actions() const { return m_actions; }
    SelectionModel& selectionModel() const { return *m_context.sel; }

    // The rows that are widgets now: those in and near view, and one being edited or dragged.
    RowView* row(const TaskId& id) const;
    QList<RowView*> rows() const; // in list order
    int contentHeight() const { return m_contentHeight; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // One shown task.
    struct Line {
        TaskId id;
        int height = 0;
        bool guessed = false;
    };
    struct Slot {
        RowView* row = nullptr;
        RowPlacement* placement = nullptr;
        int index = -1;    // of its line
        quint64 pass = 0;  // the last realise() that kept it
        bool fresh = true; // not yet placed
    };
    // A point of the visible part, tied to the line it lies in.
    struct Anchor {
        int index = -1;
        int offset = 0;
    };
    // The field being edited: a task's title (note -1) or one of its notes.
    struct Field {
        std::optional<TaskId> id;
        int note = -1;
        friend bool operator==(const Field&, const Field&) = default;
    };

    // Tells assistive technology what changed, if any listens.
    void announceAccessibleChanges();
    RowHeights::Look currentLook() const;
    void takeItems(bool relook);
    Line measured(const TodoItem& item, int& layoutsLeft);
    void restack();
    void realise(bool animated);
    bool showLine(int index, quint64 pass);
    QList<TaskId> keptIDs() const;
    void measureMore();
    void resized();
    void keepInView();
    Field openField() const;
    std::optional<TaskId> followedLead() const;
    void reveal(int top, int bottom, bool keepEnd);

    RowInputs inputsFor(const TodoItem& item) const;
    int lineAt(int y) const;
    Anchor anchorAt(int y) const;
    void corrected(const Anchor& anchor);
    void keep(const Anchor& anchor);
    void syncHeight();
    QAbstractScrollArea* scrollArea() const;
    QRect visiblePart() const;
    QRect window() const;
    QRect rowFrame(int y, int height) const;

    ViewContext m_context;
    TodayActions* m_actions;
    RowHeights m_heights;
    TodoList m_items;         // the store's list as last taken, shared with it
    QList<qsizetype> m_shown; // the positions in m_items of the shown tasks, unless all are
    bool m_allShown = true;
    bool m_weekend = false; // what the visibility of m_shown was decided with
    bool m_taken = false;
    quint64 m_revision = 0;
    QList<Line> m_lines; // in list order
    QList<int> m_tops;   // of each line, and the list's height last
    QHash<TaskId, Slot> m_slots;
    quint64 m_pass = 0;
    int m_guessedFrom = 0; // no guessed line above this one
    QTimer* m_measuring;
    ScrollMotion* m_motion = nullptr; // made with the scroll area it moves
    Field m_keptField;
    std::optional<TaskId> m_keptLead;
    std::optional<std::pair<int, int>> m_arrived; // the first and last line added by a change
    QPointer<QWidget> m_port; // the scroll area's viewport, watched for its size
    int m_contentHeight = 0;
    bool m_arranging = false;
    bool m_resizePending = false;
};

} // namespace wendle
